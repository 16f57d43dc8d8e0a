#pragma once

#include "world/projectiles/homing.h"

/// Drifts straight for four seconds, then lights its booster and follows the plane at twice the speed.
class Homing_Bomb final : public Homer {
public:
    Homing_Bomb() {
        NUM_homingSpeed = 3;
        GuideOffDistance = 0;
    }

    /// Optional.
    Ref<Object> OBJ_boosterEff;

private:
    void onEnable() override { Start2(); }
    void Start2();
    Routine Homing();
};

/// Aims slowly for a second, then dashes.
class HommingMissileE_SpeedUp final : public Homer {
public:
    HommingMissileE_SpeedUp() { NUM_speed = -3; }

    float NUM_EddSpeedUp = -14;

private:
    void onEnable() override { Start2(); }
    void Start2();
    Routine Homing();
    void SteedUp();

    bool OK_speedUp = false;
};

/// The plain enemy homing missile.
class HommingMissile_Enemy final : public Homer {
    void onEnable() override { Start2(); }
    void Start2();
};

/// A drone's missile. It follows an enemy picked at random, and is not launched when there is none.
class HommingMissile_Player final : public Homer {
public:
    /// It flies on straight.
    void Stop_Homing() { stop<&HommingMissile_Player::Homing>(); }

private:
    void onEnable() override { Start2(); }
    void Start2();
    Routine Homing();
};
