#pragma once

#include "world/guns/enemy_gun.h"

/// The standard enemy gun: bursts of bullets or missiles, straight from the muzzle or aimed at the plane.
class EnemyFire final : public BurstGun {
public:
    bool OK_Missile = false;
    int NUM_MissileType = 0;
    /// With `OK_homing`: the gun turns after the plane, in place of aiming each shot.
    bool OK_homingRealtime = false;

    /// Fires along the muzzle until stopped.
    Routine SemiAutoFire();
    /// One plain shot, outside any burst.
    void Fire() const;
    void ShotOff() override;
    Object& GetPooledObject_Missile() const;

private:
    enum class Aim { Muzzle, MuzzleOnScreen, Plane };

    void openFire() override;
    void EnemyAtkSetting() override;
    Routine SemiAutoFire_Missile() { return bursts(Aim::MuzzleOnScreen); }
    Routine SemiAutoFire_Homing() { return bursts(Aim::Plane); }
    Routine bursts(Aim aim);
    Quat shotRotation(Aim aim) const;
};
