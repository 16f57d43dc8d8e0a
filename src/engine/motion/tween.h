#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/motion/ease.h"
#include "engine/objects/object.h"

namespace engine {

enum class Loop { Restart, Yoyo, Incremental };

/// A change over time that belongs to an object: it survives hiding and dies with it. The functions of namespace
/// `tween` make one; set its options straight away. It reads its start value when its delay is over.
class Tween final : public Referable {
public:
    static constexpr int forever = -1;

    /// Writes the value for a share of the way: 0 at the start, 1 at the end, and
    /// beyond for eases that overshoot.
    using Writer = std::function<void(float)>;
    /// Reads the start value and gives the writer.
    using Starter = std::function<Writer(bool relative)>;

    Tween(Object& target, float duration, Starter starter);

    /// Ease::OutQuad unless set.
    Tween& ease(Ease curve);
    Tween& delay(float duration);
    /// `count` legs in all, or `forever`.
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// The end value is an amount to add to the start value.
    Tween& relative();
    /// Runs in real time.
    Tween& unscaled();
    Tween& onComplete(std::function<void()> action);
    /// Stops where it is, with no completion.
    void kill();

private:
    friend class Tweens;

    void advance(float gameDelta);
    void write(int leg, float share) const;

    Object* target_;
    float duration_;
    Starter starter_;
    Writer writer_;
    std::function<void()> completion_;
    Ease ease_ = Ease::OutQuad;
    Loop loop_ = Loop::Restart;
    int legs_ = 1;
    double elapsed_ = 0;
    bool relative_ = false;
    bool unscaled_ = false;
    bool leavesNoTrace_ = false;
};

namespace tween {

/// In world space. A one-axis tween writes only that axis.
Tween& move(Object& object, Vec3 to, float duration);
Tween& moveX(Object& object, float to, float duration);
Tween& moveY(Object& object, float to, float duration);
Tween& moveZ(Object& object, float to, float duration);
Tween& localMove(Object& object, Vec3 to, float duration);
Tween& localMoveX(Object& object, float to, float duration);
Tween& localMoveY(Object& object, float to, float duration);

/// To these angles by the shortest way; when relative(), by these angles, past 360 degrees too.
Tween& rotate(Object& object, Vec3 degrees, float duration);
/// Adds a turn about the object's own axes, or about the world's; past 360 degrees too.
Tween& turn(Object& object, Vec3 degrees, float duration);
Tween& worldTurn(Object& object, Vec3 degrees, float duration);

Tween& scale(Object& object, Vec3 to, float duration);
Tween& scale(Object& object, float to, float duration);

Tween& tint(Graphic& graphic, Color to, float duration);
Tween& fade(Graphic& graphic, float alpha, float duration);
/// Fades the object with all below it.
Tween& fade(Object& object, float alpha, float duration);
/// Any number: a fill, a slider, a volume, a count.
Tween& value(Object& owner, float from, float to, float duration, std::function<void(float)> write);

/// Shakes what is drawn, not the position. `vibrato` is jolts a second;
/// `randomness` is how many degrees a jolt may differ from straight back.
Tween& shake(Object& object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
             bool fadeOut = true);
Tween& shake(Object& object, float duration, float strength, int vibrato = 10, float randomness = 90,
             bool fadeOut = true);
/// Springs out by `amount` and swings back to where it was. `elasticity` is how far it swings to the other side.
Tween& punchScale(Object& object, Vec3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween& punchRotation(Object& object, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);

/// Kills every tween of the object, those of its graphics too.
void kill(Object& object);
bool running(const Object& object);

}  // namespace tween
}  // namespace engine
