/*
 * Moves the current animation forward by a share of its duration and hands that share to its pose
 * function. play, and enabling when autoplay is on, go through playIndex, which sets the index and
 * share that onUpdate then advances.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/clock.h"
#include "engine/objects/scene.h"

namespace engine {

Animator& Animator::add(Animation animation) {
    animations_.push_back(std::move(animation));
    return *this;
}

void Animator::play(std::string_view name, float fromShare) {
    const auto found = std::ranges::find(animations_, name, &Animation::name);
    if (found == animations_.end())
        throw std::invalid_argument(object().path() + " has no animation " + std::string(name));
    playIndex(static_cast<int>(found - animations_.begin()), fromShare);
}

void Animator::playIndex(int index, float fromShare) {
    current_ = index;
    share_ = fromShare;
    // While not live, the index and share are kept but nothing is posed.
    if (live()) animations_[index].pose(object(), share_);
}

void Animator::onEnable() {
    if (autoplay && !animations_.empty()) playIndex(0, 0);
}

void Animator::onUpdate() {
    if (!playing()) return;
    const Animation& animation = animations_[current_];
    share_ += (animation.unscaled ? Clock::realDelta : object().scene().clock().delta()) / animation.duration;
    if (animation.loop) {
        // Keeps the fraction, so a share of 2.3 goes on at 0.3 and no time is lost.
        share_ -= std::floor(share_);
    } else if (share_ >= 1) {
        share_ = 1;
        // Cleared before the last pose, so that an animation started from within pose is not
        // cancelled.
        current_ = -1;
    }
    animation.pose(object(), share_);
}

}  // namespace engine
