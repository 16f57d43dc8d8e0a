/*
 * Shared behaviour for released objects. Subclasses pass colliders through eatProjectile or isPrey
 * and then hitEnemy, and hide themselves with SkillOff. Bursts come from two pools, one for
 * bullets and one for missiles, while the beam shield is a separate object created by FireShield
 * and destroyed in onDisable.
 */
#include "player/skills/player_skill.h"

#include "core/game_mnger.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"
#include "world/pool.h"

void PlayerSkill::onDisable() {
    // A reused object must not inherit the end of its last flight.
    cancelAllCalls();
    tween::kill(object());
    if (OBJ_FireShieldTemp) OBJ_FireShieldTemp->destroy();
}

bool PlayerSkill::isPrey(const Collider& other) {
    // The layer is tested before the Enemy component is fetched, so other colliders never reach
    // that lookup.
    return GM->playing() && other.layer() == layers::Enemy && !other.get<Enemy>().Edestroyed;
}

void PlayerSkill::hitEnemy(Collider& enemy) const {
    enemy.get<Enemy>().takeDamage(GM->NUM_playerAtk * static_cast<float>(NUM_SkillAtk));
}

bool PlayerSkill::eatProjectile(Collider& other) {
    const bool missile = other.layer() == layers::EnemyMissile;
    if (!GM->playing() || (!missile && other.layer() != layers::EnemyBullet)) return false;
    // hide returns the projectile's object, which launch then uses to place the burst.
    launch(missile ? GetPooledObject_Missile() : GetPooledObject(), other.object().hide());
    (missile ? GM->AS_enemyMissileDamage : GM->AS_enemyDamage)->play();
    return true;
}

Object& PlayerSkill::GetPooledObject() { return takePooled(pooledEffect, Eff_destroyBullet, *GM->OBJ_TempBulletGroup); }

Object& PlayerSkill::GetPooledObject_Missile() {
    return takePooled(pooledEffect_Missile, Eff_destroyMissile, *GM->OBJ_TempBulletGroup);
}

Routine PlayerSkill::FireShield() {
    OBJ_FireShieldTemp = instantiate(OBJ_FireShield, *GM->OBJ_TempBulletGroup);
    while (true) {
        // The shield is no child of the skill object, so it has to be moved after it, about every
        // tenth of a second.
        OBJ_FireShieldTemp->setPosition(object().position());
        co_await seconds(0.1F);
        co_await nextFrame();
    }
}
