#pragma once

#include "engine/engine.h"
#include "world/projectiles/kinds.h"

/// A shell that splits into a bullet for each of its three or four fire points.
class Bullet3Shot final : public Component {
public:
    Refs<Object> POS_firePosition;
    int NUM_BulletType = bullet::Splinter;
    float fireTime = 1.5F;

private:
    void onEnable() override { start<&Bullet3Shot::BulletShoot>(); }
    Routine BulletShoot();
    void Fire();
};

/// A bomb that flies to where the plane was and bursts into two rings.
class BulletBomb final : public Component {
    void onEnable() override { start<&BulletBomb::BulletMove>(); }
    Routine BulletMove();
    void Bomb();
    void BombFire(int NUM_bullet);
    void BombFire2(int NUM_bullet);

    /// Units a frame.
    static constexpr float Num_mSpeed = 0.1F;
};

/// The head of a guide line. It eases toward its end, drawing a trail.
class BulletLaserLine final : public Component {
public:
    Vec3 EndPosition{0};

private:
    void onUpdate() override { object().setPosition(mix(object().position(), EndPosition, deltaTime() * 3)); }
};

/// A mine that flies to where the plane was, arms there, and explodes after a while.
class BulletMine final : public Component {
    void onEnable() override { start<&BulletMine::Start_moving>(); }
    Routine Start_moving();
    Routine BullsetStay();
    void MineDestroy();

    static constexpr float Num_mSpeed = 6;
    static constexpr float Num_Life = 4;
};
