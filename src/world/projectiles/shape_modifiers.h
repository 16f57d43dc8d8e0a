#pragma once

#include "engine/engine.h"

// Components that bend a projectile's path or change its size, anew at each launch.

/// Keeps a projectile flying where it points while a tween turns it.
class TurningBullet : public Component {
protected:
    Routine EMove(float speed);

private:
    void onDisable() override { tween::kill(object()); }
};

/// Veers a little to one side or the other.
class BulletRandomMove final : public TurningBullet {
public:
    float NUM_bulletSpeed = 16;
    Ease moveEase = Ease::Linear;

private:
    void onEnable() override;
};

/// Curves once, or swings to and fro.
class BulletXmoving final : public TurningBullet {
public:
    enum class BulletMoving { normal, yoyo };

    BulletMoving MoveType = BulletMoving::normal;
    Ease moveEase = Ease::Linear;
    float MoveSpeed = 0;
    /// The degrees and the seconds of one turn.
    float Num_X = 0, YoyoSpeed = 0;

private:
    void onEnable() override;
};

/// Grows evenly over a second.
class BulletScale final : public Component {
public:
    float minScale = 1, maxScale = 1;

private:
    void onEnable() override;
};

/// Grows by a different amount along each axis.
class BulletScaleUp final : public Component {
public:
    Vec3 vec_minScale{1}, vec_maxScale{1};
    float time = 0.2F;

private:
    void onEnable() override;
};

/// Sways two children toward and away from each other.
class BulletZigzag final : public Component {
public:
    static constexpr float restOffset = 0.2F;

    float Num_Speed = 0.2F;
    Ease moveEase = Ease::Linear;
    Ref<Object> OBJ_BulletL, OBJ_BulletR;

private:
    void onEnable() override;
    void onDisable() override;
};
