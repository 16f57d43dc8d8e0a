/*
 * DronFireStart schedules a repeating shot that takes bullets from the gun's own pool, and
 * DronFireStop ends it by cancelling the component's calls. Homing is a separate routine, started
 * once from onStart.
 */
#include "player/skills/player_dron_fire.h"

#include "core/game_mnger.h"
#include "world/heading.h"
#include "world/pool.h"

void PlayerDronFire::onStart() {
    if (OK_homing) start<&PlayerDronFire::PlayerGuide>();
}

void PlayerDronFire::DronFireStart() {
    // The gun is reused across runs, so the setting may have changed since it last fired.
    AS->setMuted(GM->NUM_sfx == 1);
    // Any count other than one selects Fire2, which reads the first two points, so such a list
    // needs at least two entries.
    if (POS_firePosition.size() == 1) {
        callEvery<&PlayerDronFire::Fire>(NUM_beginningTime, NUM_fireTime);
    } else {
        callEvery<&PlayerDronFire::Fire2>(NUM_beginningTime, NUM_fireTime);
    }
}

void PlayerDronFire::Fire() {
    launch(GetPooledObject(), *POS_firePosition[0]);
    AS->play();
}

void PlayerDronFire::Fire2() {
    Fire();
    launch(GetPooledObject(), *POS_firePosition[1]);
}

Object& PlayerDronFire::GetPooledObject() { return takePooled(pooledBullets, OBJ_bullet, *GM->OBJ_TempBulletGroup); }

Routine PlayerDronFire::PlayerGuide() {
    Target = GM->Target;
    // The target is tested again after each frame, before RotateToTarget dereferences it.
    while (Target) {
        RotateToTarget();
        co_await nextFrame();
    }
}

void PlayerDronFire::RotateToTarget() {
    if (OK_homing) steerToward(object(), Target->position(), NUM_homingSpeed);
}
