/*
 * Each shot sets itself moving in onEnable and deals its damage from onTriggerEnter. The crescent
 * and the star pass through what they hit, while the missile and the firebird hide themselves on
 * the first living enemy. Pending calls and tweens are cleared by the base onDisable, so a reused
 * shot starts afresh.
 */
#include "player/skills/skill_shots.h"

#include "core/game_mnger.h"
#include "player/planes.h"
#include "world/heading.h"
#include "world/pool.h"

void PlayerSkill03::onEnable() {
    NUM_SkillAtk = GM->NUM_PlayerGrade[planes::Mantis] >= planes::strongUltimateGrade ? 65 : 50;
    callAfter<&PlayerSkill03::fire>(0.01F);
}

void PlayerSkill03::fire() { flyAlongUp(object(), static_cast<float>(NUM_speed)); }

void PlayerSkill03::onTriggerEnter(Collider& other) {
    // A swallowed projectile ends the test here; only a collider that was not eaten is considered
    // as an enemy.
    if (!eatProjectile(other) && isPrey(other)) hitEnemy(other);
}

void PlayerSkill04::onEnable() {
    const Refs<Object>& EnemiesOBJ = GM->OBJ_EnemiesTarget;
    // Each missile draws its own target, which spreads a swarm over the enemies. An empty list
    // leaves the target null, and Homing then flies straight.
    Target = EnemiesOBJ.empty() ? Ref<Object>{} : EnemiesOBJ[randomIndex(EnemiesOBJ.size())];
    start<&PlayerSkill04::Homing>();
}

Routine PlayerSkill04::Homing() {
    for (int step = 1;; ++step) {
        flyAlongUp(object(), -NUM_speed);
        if (!Target) co_return;
        RotateToTarget();
        // For the first 50 steps the missile steers every frame. From step 51 it steers every
        // second frame, and homing ends for good once the target is within 1 unit.
        if (step > 50) {
            if (glm::distance(object().position(), Target->position()) <= 1) co_return;
            co_await nextFrame();
        }
        co_await nextFrame();
    }
}

void PlayerSkill04::RotateToTarget() { steerToward(object(), Target->position(), NUM_homingSpeed); }

void PlayerSkill04::onTriggerEnter(Collider& other) {
    if (!isPrey(other)) return;
    GM->AS_playerExplosion->play();
    GM->AS_enemyMissileDamage->play();
    SkillOff();
    launch(GetPooledObject(), other.object());
    hitEnemy(other);
}

void PlayerSkill07::onEnable() {
    flyAlongUp(object(), 10);
    // A firebird that hits nothing is hidden after 3 seconds.
    callAfter<&PlayerSkill07::SkillOff>(3);
}

void PlayerSkill07::onTriggerEnter(Collider& other) {
    if (!isPrey(other)) return;
    SkillOff();
    launch(takePooled(pooledEffect_skill, Eff_hitSkill, *GM->OBJ_TempBulletGroup), other.object());
    GM->AS_playerExplosion->play();
    hitEnemy(other);
}

void PlayerSkill08::onEnable() {
    tween::moveY(object(), 20, 15).ease(Ease::Linear).onComplete([this] { SkillOff(); });
    start<&PlayerSkill08::FireShield>();
}

void PlayerSkill08::onTriggerEnter(Collider& other) {
    if (!eatProjectile(other) && isPrey(other)) hitEnemy(other);
}
