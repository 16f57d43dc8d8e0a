/*
 * Flies a mover down its own axis with the enemy it carries, and lays an optional turn and slide
 * over that flight. EnemyActive must run before EnemyStart2, which reads the boss flag and minimum
 * speed from the first child. Turns and slides are tweens, while the flight is set through
 * flyAlongUp.
 */
#include "world/enemies/enemy_move.h"

#include "core/game_mnger.h"
#include "world/enemies/enemy.h"
#include "world/heading.h"

void EnemyMove::EnemyActive() {
    if (!OBJ_Enemy) return;
    Object& enemy = instantiate(OBJ_Enemy, object());
    // The template keeps its own depth, so only x and y of EnemyPos have a say.
    EnemyPos.z = enemy.localPosition().z;
    enemy.setLocalPosition(EnemyPos);
}

void EnemyMove::EnemyStart2() {
    Object& mover = object();
    if (const Enemy* enemy = mover.childCount() > 0 ? mover.child(0).find<Enemy>() : nullptr) {
        if (!enemy->OK_boss) mover.setPosition({Vec2{mover.position()}, 0});
        if (!OK_RotationOn && !OK_Rotation2On) {
            // A speed of 3 becomes 4 under a minimum of 4, or 3.3 when the enemy sets no minimum.
            NUM_speed = enemy->NUM_minMoveSpeed > 0 ? std::max(NUM_speed, enemy->NUM_minMoveSpeed) : NUM_speed * 1.1F;
        }
    }
    mover.show();
    // The rotation must be set before the flight, which takes its direction from the up axis.
    if (OK_directHoming) mover.setRotation(steeringGoal(mover, GM->Target->position()));
    flyAlongUp(mover, -NUM_speed);
    if (OK_RotationOn || OK_RotationPing || OK_Rotation2On) startTurn();
    if (Num_mSpeed != 0) startSlide();
}

Ease EnemyMove::easeOr(Ease usual) {
    if (!OK_Ease) moveEase = usual;
    return moveEase;
}

void EnemyMove::startTurn() {
    const Vec3 degrees{Num_X, Num_Y, Num_Z};
    if (OK_RotationPing && !OK_RotationOn) {
        tween::turn(object(), degrees, NUM_RSpeed)
            .ease(easeOr(Ease::InOutCubic))
            .delay(NUM_RDelay)
            .loops(Tween::forever, Loop::Yoyo);
    } else {
        tween::worldTurn(object(), degrees, NUM_RSpeed)
            .ease(easeOr(OK_RotationOn ? Ease::Linear : Ease::InOutBack))
            .delay(NUM_RDelay);
    }
    start<&EnemyMove::EMove>();
}

void EnemyMove::startSlide() {
    Tween& slide = OK_XmoveYoyo ? tween::moveX(object(), Num_X, Num_mSpeed).loops(Tween::forever, Loop::Yoyo)
                   : OK_Xmove   ? tween::localMoveX(object(), Num_X, Num_mSpeed)
                                : tween::localMove(object(), {Num_X, Num_Y, Num_Z}, Num_mSpeed);
    slide.relative().ease(easeOr(OK_XmoveYoyo ? Ease::InOutQuad : Ease::OutQuart)).delay(Num_mDelay);
}

Routine EnemyMove::EMove() {
    for (;;) {
        // Renewed every frame because the tween keeps turning the up axis; otherwise the mover
        // would hold its first heading.
        flyAlongUp(object(), -NUM_speed);
        co_await nextFrame();
    }
}
