#pragma once

#include <map>

#include "engine/ui/pointer_target.h"

namespace engine {

/// Gives each pointer to the target that it went down on, and passes it on to a scroll view once it begins to drag.
class PointerRouter {
public:
    /// `canvas` is null while the scene takes no input.
    void route(const Input& input, const Object& overlay, const Object* canvas);

private:
    struct Grip {
        Ref<PointerTarget> target;
        Vec2 origin{0};
        bool dragging = false;
    };

    static void drag(Grip& grip, const Touch& touch);

    std::map<int, Grip> grips_;
};

}  // namespace engine
