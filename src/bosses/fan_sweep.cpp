/*
 * Fires one burst of a borrowed gun as a fan: each shot turns the gun or its muzzle to the next
 * heading and launches a projectile along it.
 */
#include "bosses/fan_sweep.h"

#include "world/guns/enemy_fire.h"
#include "world/pool.h"

Routine fanSweep(EnemyFire& gun, FanSweep sweep) {
    // The reduced count also sets the step. A burst of 6 steps by 20 degrees from 120 to 220; one
    // short, 5 shots step by 24 to 216.
    const int shots = gun.NUM_bullet - (sweep.oneShort ? 1 : 0);
    const float spacing = gun.NUM_fireTime;
    Object& turned = sweep.turnsGun ? gun.object() : *gun.POS_firePosition;
    co_await seconds(sweep.firstWait);
    for (int shot = 0; shot < shots; ++shot) {
        if (shot > 0) co_await seconds(spacing);
        if (sweep.report) sweep.report->play();
        turned.setRotation(euler(0, 0, static_cast<float>(fanAngle(sweep.from, shot, shots))));
        launchFrom(gun);
        soundShot(gun);
    }
}

void launchFrom(EnemyFire& gun) {
    Object& projectile = gun.OK_Missile ? gun.GetPooledObject_Missile() : gun.GetPooledObject();
    launch(projectile, gun.POS_firePosition->position(), gun.POS_firePosition->rotation());
}

void soundShot(const EnemyFire& gun) {
    if (!gun.OK_soundOff) gun.AS->play();
}
