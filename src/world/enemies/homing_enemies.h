#pragma once

#include "world/projectiles/homing.h"

/// Sits on an enemy's parent. It flies straight for a while and then turns after the plane; with a speed of 0 it only
/// turns.
class Homming_Enemy final : public Homer {
public:
    Homming_Enemy() {
        NUM_speed = -4;
        NUM_homingSpeed = 3;
    }

    float NUM_beginningTime = 0;
    float NUM_homingMoveSpeed = -8;

private:
    void onStart() override;
    Routine Homing();
    Routine Homing_Move();
};

/// Sits on a rammer's parent. It comes in at half speed, then turns on the plane and charges.
class Homming_SuicideEnemy final : public Homer {
public:
    Homming_SuicideEnemy() {
        NUM_speed = -8;
        NUM_homingSpeed = 6;
    }

    float NUM_beginningTime = 0.7F;

private:
    void onEnable() override { Start2(); }
    void Start2();
    void HomingDelay() { homingStart = true; }
    void steer() override;

    bool homingStart = false;
};

/// Slides a mine toward a plane that has come within its reach.
class MineHoming final : public Component {
public:
    /// Shown while it closes in.
    Ref<Object> OBJ_Trail;

private:
    void onEnable() override { start<&MineHoming::Start2>(); }
    Routine Start2();

    static constexpr float MagnetMeter = 5;
};
