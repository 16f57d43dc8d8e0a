/*
 * Runs projectiles that act at the end of a flight or a delay: a shell that fires from its points,
 * a bomb that bursts into rings and a mine that lies in wait. Each is driven by a routine started
 * on enable, and hides its own object when it is done. The bomb and the mine read the plane's
 * position once, at launch, so they do not follow it afterwards.
 */
#include "world/projectiles/munitions.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "world/handouts.h"
#include "world/pool.h"

Routine Bullet3Shot::BulletShoot() {
    co_await seconds(fireTime);
    Fire();
    object().hide();
}

void Bullet3Shot::Fire() {
    // Exactly four points give four bullets and any other number gives three, so the list must
    // hold at least three.
    const std::size_t count = POS_firePosition.size() == 4 ? 4 : 3;
    for (std::size_t i = 0; i < count; ++i) {
        const Object& point = *POS_firePosition.at(i);
        launch(freeBullet(NUM_BulletType), point.position(), point.rotation());
    }
}

Routine BulletBomb::BulletMove() {
    const Vec3 POS_Target = GM->Target->position();
    for (;;) {
        // While play is interrupted the bomb hangs where it is. Its step is not scaled by time: at
        // 0.1 units a frame, 6 units take 60 frames of play.
        if (GM->playing()) {
            const Vec3 next = moveTowards(object().position(), POS_Target, Num_mSpeed);
            object().setPosition(next);
            if (glm::distance(next, POS_Target) < 1e-5F) break;
        }
        co_await nextFrame();
    }
    Bomb();
}

void BulletBomb::Bomb() {
    GM->AS_enemyMissileDamage->play();
    object().hide();
    BombFire(8);
    BombFire2(6);
}

void BulletBomb::BombFire(int NUM_bullet) {
    fireRing(GM->NUM_currentDifficulty == Easy ? bullet::Bead : bullet::Pearl, NUM_bullet, object().position());
}

void BulletBomb::BombFire2(int NUM_bullet) {
    fireRing(GM->NUM_currentDifficulty <= Normal ? bullet::Spark : bullet::Shard, NUM_bullet, object().position());
}

Routine BulletMine::Start_moving() {
    const Vec3 POS_Target = GM->Target->position();
    // Set anew at each launch, since a reused mine still has the wider radius that BullsetStay
    // gave it.
    get<Collider>().radius = 0.2F;
    for (float speed = Num_mSpeed;;) {
        object().setPosition(moveTowards(object().position(), POS_Target, speed * deltaTime()));
        const float distance = glm::distance(object().position(), POS_Target);
        if (distance <= 0.1F || speed <= 0) break;
        // Braking goes by frames, so from 6 the speed is used up in about 30. At 60 frames a
        // second that covers roughly 1.5 of the last 2 units, so the mine can come to rest short
        // of the point; the speed test above then ends the loop.
        if (distance <= 2) speed -= 0.2F;
        co_await nextFrame();
    }
    co_await BullsetStay();
}

Routine BulletMine::BullsetStay() {
    get<Collider>().radius = 0.5F;
    co_await seconds(Num_Life);
    MineDestroy();
    object().hide();
}

void BulletMine::MineDestroy() {
    showExplosion(0, object().position());
    GM->AS_playerExplosion->play();
}
