/*
 * Bends or resizes projectiles with tweens that start on each enable. The turning kinds pair a
 * tween with EMove, which points the velocity along the object's current up axis in every frame,
 * so the path curves as the tween turns the object. What an earlier flight left behind must be
 * cleared: growth just before it starts again, turns and sways on disable.
 */
#include "world/projectiles/shape_modifiers.h"

#include "world/heading.h"

namespace {

void growAnew(Object& object, Vec3 from, Vec3 to, float duration) {
    // An unfinished growth would go on writing the scale alongside the new one.
    tween::kill(object);
    object.setLocalScale(from);
    tween::scale(object, to, duration).ease(Ease::Linear);
}

}  // namespace

Routine TurningBullet::EMove(float speed) {
    for (;;) {
        flyAlongUp(object(), speed);
        co_await nextFrame();
    }
}

void BulletRandomMove::onEnable() {
    const int angle = randomInt(5, 19);
    const int side = randomInt(0, 1) == 0 ? 1 : -1;
    const float Num_rotageSpeed = randomFloat(0.5F, 1);
    tween::turn(object(), {0, 0, angle * side}, Num_rotageSpeed).ease(moveEase).delay(0.1F);
    start(EMove(NUM_bulletSpeed));
}

void BulletXmoving::onEnable() {
    Tween& turn = tween::worldTurn(object(), {0, 0, Num_X}, YoyoSpeed).ease(moveEase);
    // Without loops the turn runs once, and the projectile then flies straight on, because EMove
    // does not end.
    if (MoveType == BulletMoving::yoyo) turn.loops(Tween::forever, Loop::Yoyo);
    start(EMove(MoveSpeed));
}

void BulletScale::onEnable() { growAnew(object(), Vec3{minScale}, Vec3{maxScale}, 1); }

void BulletScaleUp::onEnable() { growAnew(object(), vec_minScale, vec_maxScale, time); }

void BulletZigzag::onEnable() {
    const auto sway = [this](Object& side, float by) {
        // The move is relative: from rest at -0.2 the left child swings to -0.1 and back, and the
        // right one mirrors it. This relies on onDisable putting both back, or the sway would
        // drift from launch to launch.
        tween::localMoveX(side, by, Num_Speed).relative().ease(moveEase).loops(Tween::forever, Loop::Yoyo);
    };
    sway(*OBJ_BulletL, 0.1F);
    sway(*OBJ_BulletR, -0.1F);
}

void BulletZigzag::onDisable() {
    const auto rest = [](Object* side, float x) {
        if (!side) return;
        // The sway loops forever, so it has to end before the position is reset, or it would
        // overwrite it.
        tween::kill(*side);
        side->setLocalPosition({x, 0, 0});
    };
    rest(OBJ_BulletL, -restOffset);
    rest(OBJ_BulletR, restOffset);
}
