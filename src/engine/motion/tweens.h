#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// Runs a scene's tweens, oldest first, so that the newest has the last word on a value.
class Tweens {
public:
    static Tween& add(Object& target, float duration, Tween::Starter starter);
    /// For a linear tween that is back at rest at its end, and is put there when killed.
    static Tween& addPassing(Object& target, float duration, Tween::Writer writer);
    static void killAll(Object& target);
    static bool any(const Object& target) { return !target.tweens_.empty(); }
    /// Forgets the tweens of an object that is being destroyed.
    static void abandon(Object& target);
    static void detach(Tween& tween);

    void step(float gameDelta);

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
