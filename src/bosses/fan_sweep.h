#pragma once

#include "engine/engine.h"

class EnemyFire;

/// One burst whose shots step across the 120 degrees below a boss. The gun lends its burst values, muzzle, pool and
/// sound; the sweep does the firing.
struct FanSweep {
    enum Start { FromLeft, FromRight };

    Start from = FromLeft;
    float firstWait = 0;
    /// Leaves the last shot of the gun's burst out, so that the way back falls between the shots of the way there.
    bool oneShort = false;
    /// Turns the whole gun where otherwise only its muzzle turns.
    bool turnsGun = false;
    /// Sounds at every shot beside the gun's own sound.
    AudioSource* report = nullptr;
};

/// The heading in degrees of one of a sweep's `shots`. The step between two shots is a whole number of degrees.
constexpr int fanAngle(FanSweep::Start from, int shot, int shots) {
    const int startAngle = from == FanSweep::FromLeft ? 120 : 240;
    const int fireAngle = (from == FanSweep::FromLeft ? 120 : -120) / shots;
    return startAngle + shot * fireAngle;
}

/// Ends with its last shot. The burst values are read before the first wait.
Routine fanSweep(EnemyFire& gun, FanSweep sweep);

/// Sends one projectile of the gun's pool off along its muzzle, at whatever speed the projectile carries.
void launchFrom(EnemyFire& gun);
void soundShot(const EnemyFire& gun);
