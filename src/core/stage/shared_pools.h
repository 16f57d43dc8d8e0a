#pragma once

#include "engine/engine.h"

/// The pools of projectiles and effects that a run shares, and the clearing of the screen.
class SharedPools : public virtual Component {
public:
    std::array<Template, 35> OBJ_EBullet;
    std::array<Template, 12> OBJ_EMissile;
    std::vector<Template> Eff_EnemyExplosion;
    std::array<Refs<Object>, 35> pooledBullets;
    std::array<Refs<Object>, 12> pooledMissile;
    std::array<Refs<Object>, 4> pooledExplosion;
    Refs<Object> pooled_bulletHitEff;
    Refs<Object> pooled_missileHitEff;
    Ref<Object> OBJ_TempBulletGroup;
    Ref<Object> OBJ_TempEffectGroup;
    Vec3 POS_camera{0};
    bool OK_FingerMovingLock = false;

    void ScreenClear() {}
    void FingerTouch_UnLock() {}
    Refs<Object>& ReturnBulletList(int kind) { return pooledBullets.at(kind); }
    Refs<Object>& ReturnMissileList(int kind) { return pooledMissile.at(kind); }
    void CameraShaking(float, float, int, int) {}
    void BulletDestroy() {}
    void RocketDestroy() {}
    void EnemiesBombDamage() {}
    void GetEnemyExplosion(int, float, float, float) {}
};
