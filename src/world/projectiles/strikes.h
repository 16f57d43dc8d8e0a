#pragma once

#include "engine/engine.h"

// Attacks from off the screen that kill outright. Each plays once, from when its object starts.

/// A rocket that flies against its object's up axis, down a lane that has glowed red for two seconds.
class BulletRocket final : public Component {
public:
    /// The lane: an object with a Sprite one unit square.
    Ref<Object> OBJ_laserImg;
    /// With a Body, and hidden until the launch.
    Ref<Object> OBJ_rocket;
    Ref<Object> OBJ_icon;
    /// The lane slides after the plane until the launch.
    bool OK_MovingRocket = false;
    /// Keeps `OBJ_WarningIcon` on the screen.
    bool OK_SideMove = false;
    Ref<Object> OBJ_WarningIcon;

private:
    void onStart() override { start<&BulletRocket::strike>(); }
    Routine strike();
    Routine MovingRocket();
};

/// A rocket's hit box. Skills break it, and so do the shots of an ultimate.
class BulletRocket_Hit final : public Component {
    void onStart() override { callAfter<&BulletRocket_Hit::ShieldOff>(0.5F); }
    void onTriggerEnter(Collider& other) override;
    void ShieldOff() { shield = false; }
    void shatter();

    bool shield = true;
};

/// A beam down the whole screen, in a lane that widens as a warning.
class BulletRocket_Laser final : public Component {
public:
    Ref<AudioSource> AS_Rocket;
    /// The lane: an object with a Sprite one unit square.
    Ref<Object> OBJ_laserImg;
    /// The beam that hurts, and its core, which flickers on after it.
    Ref<Object> OBJ_laser, OBJ_laser2;
    Ref<Object> OBJ_icon;
    Ref<Object> OBJ_startEffect, OBJ_endEffect;
    /// Starts above the plane.
    bool OK_playerFollow = false;

private:
    void onStart() override { start<&BulletRocket_Laser::strike>(); }
    Routine strike();
};
