#pragma once

#include "engine/engine.h"

/// The record on every pooled projectile of either side. It waits hidden, and flies along its up axis whenever it is
/// shown. Add it after the object's Body and before any modifier.
class Bullet final : public Component {
public:
    /// The template's speed, which guns go back to for each launch.
    float EOriginSpeed = 0;
    float speed = 10;
    /// Base damage to the plane.
    float Atk = 1;
    /// The effect that the plane shows when hit: 0 for none, 1 small, 3 large.
    int Num_hitEff = 0;

private:
    void onCreate() override { BulletInit(); }
    void onEnable() override { BulletLaunch(); }

    void BulletInit();
    void BulletLaunch();
};

/// Makes a solid bullet bounce off two walls and end at the third.
class BulletReflect final : public Component {
public:
    float speed = 5;

private:
    void onEnable() override;
    void onCollisionEnter(const Contact& contact) override;

    Vec2 NewDir{0};
    int bounceCnt = 3;
};
