#pragma once

#include "engine/engine.h"

/// What all enemy guns have in common: a muzzle that fires along its up axis, a sound, a flash, a first delay, and
/// turning toward the plane. A gun fires for as long as its object is shown, whatever the state of the game.
class EnemyGun : public Component {
public:
    Ref<AudioSource> AS;
    /// Optional.
    Ref<Object> OBJ_fireEffect;
    Ref<Object> POS_firePosition;
    float NUM_beginningTime = 1;
    /// Seconds between shots.
    float NUM_fireTime = 0.05F;
    bool OK_homing = false;
    /// The share of the remaining arc that tracking covers in a second.
    float NUM_homingSpeed = 20;
    bool OK_soundOff = false;
    /// When above 0, the gun stops this long after it started.
    float NUM_shotOffTime = 0;

    /// Stops firing. Tracking goes on.
    virtual void ShotOff() = 0;
    /// Runs the set-up again, scaling and all.
    void EnemyFire_Start() { FireSetting(); }

protected:
    /// The set-up.
    void FireSetting();
    /// Starts the firing routine, which is still in its first delay when the tuning is scaled.
    virtual void openFire() = 0;
    /// Scales the tuning to the run.
    virtual void EnemyAtkSetting() = 0;

    /// Does nothing unless `OK_homing` is set.
    void startTracking();
    void stopTracking();
    void playSound() const;
    /// Guns that warn give up once they have sunk to the bottom of the screen.
    bool sunk() const { return object().position().y <= -6; }

private:
    void onStart() override { FireSetting(); }
    Routine PlayerHoming();
    void RotateToTarget();

    Ref<Object> Target;
};

/// A gun that fires pooled projectiles in bursts.
class BurstGun : public EnemyGun {
public:
    int NUM_BulletType = 0;
    /// The pause after a burst.
    float SemiAutoShotTime = 2;
    /// Shots in a burst.
    int NUM_bullet = 1;

    Object& GetPooledObject() const;

protected:
    void EnemyAtkSetting() override;
    /// Sets a projectile's speed for the difficulty, undoing whatever its last flight left.
    static Object& paced(Object& projectile);
    /// Sends a projectile from the muzzle, with sound and flash.
    void shoot(Object& projectile, Quat rotation) const;
    /// Counts a shot, and tells whether it was the last of its burst.
    bool burstEnded();

    int NUM_bulletCount = 0;
};
