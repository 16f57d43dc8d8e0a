#pragma once

#include <deque>

#include "engine/engine.h"

/// The pools of what comes by the hundred in a stage, and the clearing of the screen. A pool only grows; an object in
/// it is free while it is not active.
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

    /// The pool of that kind. A kind that has none gets a new list that nobody shares.
    Refs<Object>& ReturnBulletList(int NUM_BulletType);
    Refs<Object>& ReturnMissileList(int NUM_MissileType);

    Object& GetPooledExplosion(int bombType);
    void GetEnemyExplosion(int bombType, float pos_x, float pos_y, float pos_z);

    void BulletDestroy();
    void BulletDestroy_Player();
    void CoinsDestroy();
    void EffectDestroy();
    void RocketDestroy();
    void EnemiesBombDamage();
    void LightingReset();
    /// Removes the level and everything that it left in flight.
    void ScreenClear();

private:
    std::deque<Refs<Object>> unsharedPools_;
};
