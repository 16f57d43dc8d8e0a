/*
 * Launches four kinds of homing missile each time their object is enabled. Each start sets Target
 * before any steering begins, because the flight loops read it in every frame. Three kinds hand
 * over to the shared chase, which reads editSpeed anew at each step, so a change to that field
 * takes effect in mid-flight. The fourth runs a loop of its own and copes with losing its target.
 */
#include "world/projectiles/homing_missiles.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "world/scaling.h"

void Homing_Bomb::Start2() {
    Target = GM->Target;
    if (OBJ_boosterEff) OBJ_boosterEff->hide();
    start<&Homing_Bomb::Homing>();
}

Routine Homing_Bomb::Homing() {
    start<&Homing_Bomb::EMove>();
    co_await seconds(4);
    // EMove would go on setting NUM_speed in every frame and work against the doubled speed of the
    // chase.
    stop<&Homing_Bomb::EMove>();
    if (OBJ_boosterEff) OBJ_boosterEff->show();
    editSpeed = 2 * NUM_speed;
    co_await chase();
}

void HommingMissileE_SpeedUp::Start2() {
    Target = GM->Target;
    OK_speedUp = false;
    editSpeed = NUM_speed;
    // A call still pending from an earlier launch would speed this one up too soon.
    cancelCall<&HommingMissileE_SpeedUp::SteedUp>();
    callAfter<&HommingMissileE_SpeedUp::SteedUp>(1);
    start<&HommingMissileE_SpeedUp::Homing>();
}

Routine HommingMissileE_SpeedUp::Homing() {
    co_await chase();
    // If the timed call came first, the chase has already flown at the dash speed. Otherwise the
    // dash begins here, and fly must be called by hand because the chase no longer sets the
    // velocity.
    if (OK_speedUp) co_return;
    SteedUp();
    fly(editSpeed);
}

void HommingMissileE_SpeedUp::SteedUp() {
    OK_speedUp = true;
    // Speeds are negative, so taking the difficulty off makes the missile faster, and levels above
    // Hard count as Hard. At difficulty 1 the defaults give -3 + (-14 - 1) = -18.
    editSpeed += NUM_EddSpeedUp - static_cast<float>(std::min<int>(GM->NUM_currentDifficulty, Hard));
}

void HommingMissile_Enemy::Start2() {
    Target = GM->Target;
    editSpeed = NUM_speed * shotSpeedFactor(GM->NUM_currentDifficulty);
    start(chase());
}

void HommingMissile_Player::Start2() {
    const Refs<Object>& EnemiesOBJ = GM->OBJ_EnemiesTarget;
    if (EnemiesOBJ.empty()) {
        object().hide();
        return;
    }
    Target = EnemiesOBJ.at(randomIndex(EnemiesOBJ.size()));
    start<&HommingMissile_Player::Homing>();
}

Routine HommingMissile_Player::Homing() {
    for (;;) {
        fly(NUM_speed);
        // The velocity is set before this test, so a missile whose target is gone flies on
        // straight.
        if (!Target) co_return;
        RotateToTarget();
        co_await nextFrame();
    }
}
