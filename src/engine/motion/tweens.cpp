/*
 * Holds a tween's options and clock, and steps the tweens of a scene. The scene's Tweens owns
 * them, while each object lists plain pointers to its own. A null target_ marks a tween as ended:
 * kill, completion and abandon all lead to it, and step frees such tweens after its pass.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/app/clock.h"
#include "engine/objects/scene.h"
#include "engine/objects/scheduler.h"

namespace engine {

Tween::Tween(Object& target, float duration, Starter starter)
    : target_(&target), duration_(duration), starter_(std::move(starter)) {}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::delay(float duration) {
    // Time starts below zero and nothing is read or written until it reaches zero. It replaces an
    // earlier delay.
    elapsed_ = -duration;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    legs_ = count == 0 ? 1 : count;
    loop_ = kind;
    return *this;
}

Tween& Tween::relative() {
    relative_ = true;
    return *this;
}

Tween& Tween::unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action) {
    completion_ = std::move(action);
    return *this;
}

void Tween::kill() {
    if (!target_) return;
    // A passing tween that has begun is sent to its end, which takes back what it added. Others
    // stay where they are.
    if (leavesNoTrace_ && writer_) writer_(1);
    Tweens::detach(*this);
}

void Tween::advance(float gameDelta) {
    const float delta = unscaled_ ? Clock::realDelta : gameDelta;
    // While time stands still nothing happens, not even the start or end of a tween with no
    // duration.
    if (delta == 0) return;
    elapsed_ += delta;
    if (elapsed_ < 0) return;
    if (!writer_) writer_ = starter_(relative_);

    // Testing the duration first ends an empty tween at once, even an endless one, and keeps the
    // division below from zero.
    const bool over = duration_ <= 0 ||
                      (legs_ != forever && elapsed_ + Scheduler::tolerance >= static_cast<double>(duration_) * legs_);
    if (!over) {
        double leg = 0;
        // With duration 2, an elapsed time of 5 gives 2.5: leg 2, share 0.5.
        const double share = std::modf(elapsed_ / duration_, &leg);
        write(static_cast<int>(leg), static_cast<float>(share));
        return;
    }
    // Ends on the last leg at share 1, not on a new leg at 0. A yoyo of 2 legs thus ends at its
    // start value.
    write(std::max(legs_ - 1, 0), 1);
    if (!target_) return;  // killed by its own writer
    // Detached before the action runs, so the action finds this tween gone and may start or kill
    // others.
    Tweens::detach(*this);
    if (completion_) completion_();
}

void Tween::write(int leg, float share) const {
    if (loop_ == Loop::Yoyo && leg % 2 == 1) share = 1 - share;
    // An incremental leg 2 at 0.5 writes 2.5, so each leg goes on from the end of the one before.
    writer_(eased(ease_, share) + (loop_ == Loop::Incremental ? static_cast<float>(leg) : 0));
}

Tween& Tweens::add(Object& target, float duration, Tween::Starter starter) {
    // Each tween has its own allocation, so pointers and references to it hold when the vector
    // grows.
    auto& tweens = target.scene().tweens().tweens_;
    Tween& added = *tweens.emplace_back(std::make_unique<Tween>(target, duration, std::move(starter)));
    target.tweens_.push_back(&added);
    return added;
}

Tween& Tweens::addPassing(Object& target, float duration, Tween::Writer writer) {
    Tween& added = add(target, duration, [writer = std::move(writer)](bool /*relative*/) { return writer; });
    added.leavesNoTrace_ = true;
    return added.ease(Ease::Linear);
}

// Ends because each kill takes its tween off this list.
void Tweens::killAll(Object& target) {
    while (!target.tweens_.empty()) target.tweens_.back()->kill();
}

void Tweens::abandon(Object& target) {
    for (Tween* tween : target.tweens_) tween->target_ = nullptr;
}

void Tweens::detach(Tween& tween) { std::erase(std::exchange(tween.target_, nullptr)->tweens_, &tween); }

void Tweens::step(float gameDelta) {
    // Tweens added during the pass wait for the next step. Indexing, unlike iterators, survives
    // the vector growing meanwhile.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i]->target_) tweens_[i]->advance(gameDelta);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

}  // namespace engine
