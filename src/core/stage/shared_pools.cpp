/*
 * Hands out the lists in which bullets, missiles and explosions are reused, and clears the screen
 * by hiding objects, which makes the pooled ones free again. ScreenClear joins the single clearing
 * steps and takes the level itself away; rockets and bomb damage to enemies are separate calls
 * that it does not make.
 */
#include "core/stage/shared_pools.h"

#include "core/game_mnger.h"
#include "player/player.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"
#include "world/pool.h"

namespace {

void recall(const Refs<Object>& objects) {
    for (Object* object : objects) {
        // An entry may be empty, such as an item that was never set, and is passed over.
        if (object) object->hide();
    }
}

}  // namespace

Refs<Object>& SharedPools::ReturnBulletList(int NUM_BulletType) {
    const bool shared = NUM_BulletType >= 0 && NUM_BulletType < std::ssize(pooledBullets);
    // A deque keeps references to its elements valid as it grows, so lists handed out earlier stay
    // usable. Each call with an unknown type adds another list.
    return shared ? pooledBullets[NUM_BulletType] : unsharedPools_.emplace_back();
}

Refs<Object>& SharedPools::ReturnMissileList(int NUM_MissileType) {
    const bool shared = NUM_MissileType >= 0 && NUM_MissileType < std::ssize(pooledMissile);
    return shared ? pooledMissile[NUM_MissileType] : unsharedPools_.emplace_back();
}

Object& SharedPools::GetPooledExplosion(int bombType) {
    // The type must exist in both the pools and the templates, since at() throws for an index out
    // of range.
    return takePooled(pooledExplosion.at(bombType), Eff_EnemyExplosion.at(bombType), *OBJ_TempEffectGroup);
}

void SharedPools::GetEnemyExplosion(int bombType, float pos_x, float pos_y, float pos_z) {
    if (!live()) return;
    Object& explosion = GetPooledExplosion(bombType);
    // Moved before it is shown, or a reused explosion would appear for a moment where it last went
    // off.
    explosion.setPosition({pos_x, pos_y, pos_z});
    explosion.show();
}

void SharedPools::BulletDestroy() {
    recall(findByTag(tags::Bullet));
    recall(findByTag(tags::ReflectBullet));
}

void SharedPools::BulletDestroy_Player() { GM->OBJ_Player->get<Player>().recallShots(); }

void SharedPools::CoinsDestroy() {
    recall(GM->pooledCoins);
    recall(GM->pooledCoins2);
    recall({GM->OBJ_itemShield, GM->OBJ_itemHp, GM->OBJ_itemBomb, GM->OBJ_PowItem});
}

void SharedPools::EffectDestroy() {
    GM->Eff_playerExplosion[DeathBlast]->hide();
    recall(pooled_bulletHitEff);
    recall(pooled_missileHitEff);
    for (const auto& pool : pooledExplosion) recall(pool);
}

void SharedPools::RocketDestroy() { recall(findByTag(tags::Rocket)); }

void SharedPools::EnemiesBombDamage() {
    for (Object* target : findByTag(tags::Enemy)) {
        // The tag alone does not promise an Enemy component, so objects without one are left out.
        if (auto* enemy = target ? target->find<Enemy>() : nullptr) enemy->BombDamage();
    }
}

void SharedPools::LightingReset() {
    currentScene().lighting = {
        .ambient = Color::bytes(161, 171, 192), .fog = Color::bytes(12, 90, 137), .fogStart = 29.4F, .fogEnd = 43};
}

void SharedPools::ScreenClear() {
    // Hidden at once, or its guns could fire into the cleared screen before the step ends.
    if (GM->OBJ_tempCurrentLevel) GM->OBJ_tempCurrentLevel->hide().destroy();
    GM->OBJ_ContinueMenu->hide();
    BulletDestroy();
    CoinsDestroy();
    BulletDestroy_Player();
    EffectDestroy();
    LightingReset();
}
