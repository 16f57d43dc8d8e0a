#pragma once

#include "engine/engine.h"

// Components beside a Bullet that change its speed in flight.

/// Draws the bullet's speed, once for each object. Only guns that leave the speed alone let it show.
class BulletRandomSpeed final : public Component {
public:
    float min = 0, max = 0;

private:
    void onStart() override;
};

/// Runs a change of speed from each launch.
class SpeedModifier : public Component {
public:
    /// The speed at launch.
    float NUM_bulletSpeed = 0;

protected:
    /// Sets the bullet's speed and velocity, and gives the speed back.
    float setSpeed(float speed);

private:
    void onEnable() override { restart<&SpeedModifier::BulletSpeed>(); }
    virtual Routine BulletSpeed() = 0;
};

class BulletSpeedDown final : public SpeedModifier {
public:
    float NUM_endSpeed = 3;
    float NUM_downSpeed = 0.5F;

private:
    Routine BulletSpeed() override;
};

/// A spray that leaves very fast and brakes hard, each drop differently.
class BulletSpeedDown_Player7 final : public SpeedModifier {
    Routine BulletSpeed() override;
};

class BulletSpeedUp final : public SpeedModifier {
public:
    float NUM_endSpeed = 0;
    /// The gain of each step.
    float NUM_speed = 0.5F;
    float NUM_delay = 0.3F;

private:
    Routine BulletSpeed() override;
};
