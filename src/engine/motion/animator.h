#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

struct Animation {
    std::string name;
    float duration = 1;
    /// Poses the object for a share of the duration, from 0 to 1.
    std::function<void(Object&, float)> pose;
    bool loop = false;
    bool unscaled = false;
};

/// Plays named animations on its object. Whenever it is shown or enabled it plays its first from the beginning; when
/// disabled it stops where it is. An animation that has ended writes nothing more.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(Animation first) { add(std::move(first)); }

    /// Whether being shown or enabled plays the first animation.
    bool autoplay = true;

    Animator& add(Animation animation);
    /// Throws for an unknown name.
    void play(std::string_view name, float fromShare = 0);
    bool playing() const { return current_ >= 0; }

private:
    void onEnable() override;
    void onUpdate() override;
    void playIndex(int index, float fromShare);

    std::vector<Animation> animations_;
    int current_ = -1;
    float share_ = 0;
};

}  // namespace engine
