/*
 * Picks a firing routine, adjusts the gun to difficulty and level, and repeats its bursts until
 * ShotOff. The three routines share one loop and differ mainly in how shotRotation aims each shot.
 */
#include "world/guns/enemy_fire.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "world/handouts.h"
#include "world/heading.h"
#include "world/pool.h"
#include "world/scaling.h"

void EnemyFire::openFire() {
    // Aiming each shot takes precedence over the missile branch, yet such a gun can still fire
    // missiles, since the shared loop checks OK_Missile itself.
    if (OK_homing && !OK_homingRealtime) {
        start<&EnemyFire::SemiAutoFire_Homing>();
        return;
    }
    startTracking();
    if (OK_Missile) {
        start<&EnemyFire::SemiAutoFire_Missile>();
    } else {
        start<&EnemyFire::SemiAutoFire>();
    }
}

void EnemyFire::EnemyAtkSetting() {
    float factor = gunIntervalFactor(std::min<int>(GM->NUM_currentDifficulty, Hard));
    NUM_bullet += GM->NUM_currentDifficulty;
    const bool relieved =
        !GM->OK_testPlay && !GM->OK_challengeMode && GM->NUM_gameMode == 0 && !GM->OK_weeklyBoss && !GM->OK_raid;
    if (relieved) {
        factor *= earlyStageRelief(GM->NUM_currentLevel);
        // Tested after the difficulty was added: at level 5 with a difficulty value of 1, 3
        // bullets become 4 and then 3 again. A single bullet is never taken away.
        if (GM->NUM_currentLevel <= 10 && NUM_bullet >= 2) --NUM_bullet;
    }
    NUM_fireTime *= factor;
    SemiAutoShotTime *= factor;
}

void EnemyFire::Fire() const {
    launch(GetPooledObject(), *POS_firePosition);
    playSound();
}

// Stops all three because the running one need not be openFire's choice; EnemyBig14, for one,
// starts SemiAutoFire directly.
void EnemyFire::ShotOff() {
    stop<&EnemyFire::SemiAutoFire>();
    stop<&EnemyFire::SemiAutoFire_Missile>();
    stop<&EnemyFire::SemiAutoFire_Homing>();
}

Object& EnemyFire::GetPooledObject_Missile() const { return freeMissile(NUM_MissileType); }

Routine EnemyFire::SemiAutoFire() {
    if (!OBJ_fireEffect) NUM_bulletCount = 0;
    co_await bursts(Aim::Muzzle);
}

Routine EnemyFire::bursts(Aim aim) {
    co_await seconds(NUM_beginningTime);
    for (;;) {
        shoot(paced(OK_Missile ? GetPooledObject_Missile() : GetPooledObject()), shotRotation(aim));
        // Both waits apply after a burst: with a SemiAutoShotTime of 2 and a NUM_fireTime of 0.5,
        // bursts lie about 2.5 seconds apart and shots within one 0.5.
        if (burstEnded()) {
            co_await seconds(SemiAutoShotTime);
            co_await nextFrame();
        }
        co_await seconds(NUM_fireTime);
    }
}

Quat EnemyFire::shotRotation(Aim aim) const {
    if (aim == Aim::Plane) return aimedAt(POS_firePosition->position(), GM->Target->position());
    return aim == Aim::Muzzle ? POS_firePosition->rotation() : screenTurn(POS_firePosition->rotation());
}
