/*
 * Runs a gun's set-up and supplies the parts that concrete guns build on. FireSetting starts the
 * firing routine, books the optional shut-off and scales the tuning, while PlayerHoming turns the
 * gun one step a frame until it is stopped. BurstGun adds pooled projectiles, difficulty scaling
 * and the count that divides the shots into bursts.
 */
#include "world/guns/enemy_gun.h"

#include "core/game_mnger.h"
#include "world/handouts.h"
#include "world/heading.h"
#include "world/pool.h"
#include "world/projectiles/bullet.h"
#include "world/scaling.h"

void EnemyGun::FireSetting() {
    openFire();
    if (NUM_shotOffTime > 0) callAfter<&EnemyGun::ShotOff>(NUM_shotOffTime);
    EnemyAtkSetting();
    if (AS && GM->NUM_sfx == 1) AS->setMuted(true);
}

void EnemyGun::startTracking() {
    if (OK_homing) start<&EnemyGun::PlayerHoming>();
}

void EnemyGun::stopTracking() { stop<&EnemyGun::PlayerHoming>(); }

void EnemyGun::playSound() const {
    if (!OK_soundOff) AS->play();
}

Routine EnemyGun::PlayerHoming() {
    // The target is read once per start; with none, the routine ends at once.
    Target = GM->Target;
    while (Target) {
        RotateToTarget();
        co_await nextFrame();
    }
}

void EnemyGun::RotateToTarget() { trackToward(object(), Target->position(), NUM_homingSpeed); }

Object& BurstGun::GetPooledObject() const { return freeBullet(NUM_BulletType); }

void BurstGun::EnemyAtkSetting() {
    const float factor = gunIntervalFactor(GM->NUM_currentDifficulty);
    NUM_fireTime *= factor;
    SemiAutoShotTime *= factor;
    NUM_bullet += GM->NUM_currentDifficulty;
}

Object& BurstGun::paced(Object& projectile) {
    auto& record = projectile.get<Bullet>();
    const float NUM_BulletSpeed = shotSpeedFactor(GM->NUM_currentDifficulty);
    record.speed = record.EOriginSpeed * NUM_BulletSpeed;
    return projectile;
}

void BurstGun::shoot(Object& projectile, Quat rotation) const {
    launch(projectile, POS_firePosition->position(), rotation);
    playSound();
    if (OBJ_fireEffect) OBJ_fireEffect->reshow();
}

bool BurstGun::burstEnded() {
    // With NUM_bullet at 3 the count goes 1, 2, 3, and the third shot resets it to 0 and returns
    // true.
    if (++NUM_bulletCount < NUM_bullet) return false;
    NUM_bulletCount = 0;
    return true;
}
