/*
 * Provides three independent motions: a bank that follows sideways movement, a slide or steady
 * flight begun at start, and a turn begun on each enabling. Rotate's tweens are killed on
 * disabling, so endless turns do not pile up.
 */
#include "world/enemies/simple_motion.h"

#include "world/heading.h"

void EnemyMoveRotate::PlayerMoveRotate() {
    const float x = object().position().x;
    const float bank = x > old_pos.x ? -angle : x < old_pos.x ? angle : 0;
    // With frames of 0.02 seconds, each covers 2 percent of the remaining angle when banking and 4
    // percent when levelling out.
    object().setRotation(slerp(object().rotation(), euler(0, bank, 0), deltaTime() * (bank == 0 ? 2 : speed)));
    old_pos.x = x;
}

void Move::onStart() {
    if (OK_rigid) {
        callAfter<&Move::Move_RIgid>(Num_mDelay);
        return;
    }
    const Vec3 offset{Num_X, Num_Y, Num_Z};
    Tween& slide = OK_world   ? tween::move(object(), offset, Num_mSpeed)
                   : OK_Xmove ? tween::localMoveX(object(), Num_X, Num_mSpeed)
                   : OK_Ymove ? tween::localMoveY(object(), Num_Y, Num_mSpeed)
                              : tween::localMove(object(), offset, Num_mSpeed);
    slide.relative().ease(Ease::OutQuart).delay(Num_mDelay);
}

void Move::Move_RIgid() { flyAlongUp(object(), -Num_mSpeed); }

void Rotate::onEnable() {
    const bool endless = OK_PingPong || OK_360;
    if (OK_Drop && !endless) {
        callAfter<&Rotate::drop>(0.1F);
        return;
    }
    Tween& turn = tween::turn(object(), {Num_X, Num_Y, Num_Z}, Num_speed).ease(moveEase).delay(Num_delay);
    if (endless) turn.loops(Tween::forever, OK_PingPong ? Loop::Yoyo : Loop::Restart);
}

// With w at 0 the quaternion is a half turn about the given axis, so 0, 0, 1 turns it 180 degrees
// about z. The axis must not be zero, or it could not be normalized.
void Rotate::drop() { object().setRotation(glm::normalize(Quat{0, Num_X, Num_Y, Num_Z})); }
