#pragma once

#include "world/guns/enemy_gun.h"

/// A gun that turns toward the plane between its bursts, and holds still while it fires.
class EnemyFire_Cross final : public BurstGun {
public:
    void ShotOff() override { stop<&EnemyFire_Cross::SemiAutoFire>(); }

private:
    void openFire() override { start<&EnemyFire_Cross::SemiAutoFire>(); }
    Routine SemiAutoFire();
};

/// Launches a number of drones into the level, one after another.
class EnemyFire_Dron final : public Component {
public:
    float StartTime = 0;
    /// Seconds between drones.
    float Activetime = 0;
    int NUM_bullet = 6;
    Ref<Object> POS_firePosition;
    Template OBJ_Dron;

private:
    void onStart() override { start<&EnemyFire_Dron::launchDrones>(); }
    Routine launchDrones();
};

/// The solid heart of a flame. It goes out for a moment after each hit, so that a plane that stays is hit again.
class EnemyFire_FireShot final : public Component {
    void onCollisionEnter(const Contact& contact) override;
    void Collider_On() { object().show(); }
};
