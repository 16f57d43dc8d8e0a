/*
 * Gives a saw its own hit points and its own end, apart from the count of enemies. Bullets wear it
 * down only while the plane's OK_SkillFire is set, whereas touching anything on the PlayerSkill
 * layer breaks it at once. Both ways lead to shatter.
 */
#include "world/enemies/enemy_saw.h"

#include "core/game_mnger.h"
#include "player/player.h"
#include "player/skills/escorts.h"
#include "world/layers.h"
#include "world/plane_target.h"
#include "world/scaling.h"
#include "world/waves/active_area.h"

void EnemySaw_Hit::onStart() {
    enemyHp *= stageFactor(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
    hpSlider->setMaxValue(enemyHp);
    hpSlider->setValue(enemyHp);
}

void EnemySaw_Hit::HitCheck(Collider& other) {
    if (OK_destroyed) return;
    if (other.layer() == layers::PlayerBullet && flownPlane().OK_SkillFire) {
        other.object().hide();
        HitColorChange();
        hpSlider->object().show();
        hpSlider->setValue(hpSlider->value() - GM->NUM_playerAtk);
        if (hpSlider->value() <= 0) shatter();
    } else if (other.layer() == layers::PlayerSkill) {
        shatter();
        jarShieldEscort(other);
    }
}

void EnemySaw_Hit::HitColorChange() {
    RD->silhouette = true;
    callAfter<&EnemySaw_Hit::HitColorOriginal>(0.05F);
}

void EnemySaw_Hit::shatter() {
    // Set first so that a further contact cannot lower the saw count twice.
    OK_destroyed = true;
    object().hide();
    // Lowered before StageClearCheck, so the check no longer finds this saw in the count.
    --GM->NUM_sawEnemies;
    ActiveArea::StageClearCheck();
    GM->AS_playerExplosion->play();
    instantiate(Eff_destroy, *GM->OBJ_tempCurrentLevel, object().position()).show();
}

// Skill objects without a PlayerSkill06 are left alone.
void jarShieldEscort(Collider& skill) {
    if (auto* escort = skill.find<PlayerSkill06>()) escort->HitRocket();
}
