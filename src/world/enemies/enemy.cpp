/*
 * Keeps an enemy's hit points in its slider and turns their loss into a counted, rewarded death.
 * Bullets, missiles and skill hits end in wound, which flashes, lowers the slider and, at zero,
 * sets off a bomb or drops an item before calling EnemyDestroy. BombDamage takes a shorter path of
 * its own. EnemyDestroy pays coins, counts the death and shows the explosion, and Edestroyed keeps
 * it from doing so twice.
 */
#include "world/enemies/enemy.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "player/player.h"
#include "player/run_figures.h"
#include "world/enemies/enemy_bomb.h"
#include "world/handouts.h"
#include "world/layers.h"
#include "world/plane_target.h"
#include "world/pool.h"
#include "world/projectiles/homing_missiles.h"
#include "world/scaling.h"
#include "world/waves/active_area.h"

namespace {

struct Blast {
    int vibrationMs;
    int vibrationAmplitude;
    float shakeTime;
    float shakeStrength;
    int shakeVibrato;
};
// Indexed by NUM_ExplosionType, which must be 0 to 3, since `at` throws beyond that. A shakeTime
// of 0 leaves the camera still.
constexpr std::array<Blast, 4> blasts{
    {{10, 50, 0, 0, 0}, {15, 100, 0.6F, 0.2F, 30}, {15, 100, 0.6F, 0.2F, 30}, {20, 150, 1, 0.4F, 20}}};

}  // namespace

// Stage play multiplies the base hit points in place, so a second call would scale them again; an
// endless run replaces them. The slider is filled last because it takes the final value.
void Enemy::EnemySetting() {
    if (GM->NUM_infinityMode == 0) {
        NUM_enemyHp *= stageFactor(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
    } else {
        growWithEndlessRun();
    }
    hpSlider->setMaxValue(NUM_enemyHp);
    hpSlider->setValue(NUM_enemyHp);
    if (OK_areaDealy) callAfter<&Enemy::AreaDealy2>(2);
}

// Progress is play time in RocketSurvival and destroyed enemies in other endless runs. Each enemy
// that starts this way also refreshes the plane's attack values in GM, so both sides grow from the
// same rate.
void Enemy::growWithEndlessRun() {
    const bool timed = GM->NUM_infinityMode == EndlessKind::RocketSurvival;
    const auto [hp, rate] =
        endlessGrowth(timed, timed ? GM->get<GameMode_Infinity>().roket_PlayTime : GM->NUM_destroyEnemies);
    NUM_enemyHp = OK_itemDrop ? 3 * hp : hp;

    // Every plane starts out equally weak and grows with the enemies, up to its real strength.
    const Player& plane = flownPlane();
    // At a rate of 0.5 the attack is 7.5, or NUM_resultAtk if that is less. The missile's rate
    // counts as at least 1, so it begins at four times NUM_atkMissile under its own cap.
    GM->NUM_playerAtk = std::min(5 * (1 + rate), plane.NUM_resultAtk);
    GM->NUM_playerAtkMissile = std::min(4 * plane.NUM_atkMissile * std::max(rate, 1.F), plane.NUM_resultMissileAtk);
    if (const float factor = extraAttackFactor(GM->NUM_currentPlayer); factor > 0) {
        GM->NUM_playerExtraAtk = GM->NUM_playerAtk * factor;
    }
}

// The layer of the other collider decides the damage. While the shield is up, a bullet passes
// without effect and a missile stays in flight but stops homing.
void Enemy::HitCheck(Collider& other) {
    if (Edestroyed) return;
    if (other.layer() == layers::PlayerBullet && !OK_shield) {
        absorb(other.object(), *GM->AS_enemyDamage, GM->pooled_bulletHitEff, NUM_hitEff);
        wound(GM->NUM_playerAtk);
    } else if (other.layer() == layers::PlayerMissile && !OK_shield) {
        absorb(other.object(), *GM->AS_enemyMissileDamage, GM->pooled_missileHitEff, NUM_missileHitEff);
        wound(GM->NUM_playerAtkMissile);
    } else if (other.layer() == layers::PlayerMissile) {
        // It would circle the shield for ever.
        if (auto* missile = other.find<HommingMissile_Player>()) missile->Stop_Homing();
    }
}

// Walks round the list of effects so that quick hits do not restart the one just shown. The index
// moves before use: with five effects, starting from 0, the order is 1, 2, 3, 4, 0. The list must
// not be empty, as its size is the divisor.
void Enemy::absorb(Object& shot, AudioSource& sound, const Refs<Object>& effects, int& lastEffect) {
    shot.hide();
    sound.play();
    lastEffect = (lastEffect + 1) % static_cast<int>(effects.size());
    Object& effect = *effects.at(lastEffect);
    effect.reshow();
    effect.setPosition(shot.position());
}

void Enemy::OnDamage(float damage) {
    if (!OK_shield) wound(damage);
}

void Enemy::takeDamage(float damage) {
    hpSlider->object().show();
    wound(damage);
}

void Enemy::wound(float damage) {
    HitColorChange();
    // A full slider marks the first hit, so this test must come before the subtraction.
    if (hpSlider->value() == hpSlider->maxValue()) hpSlider->object().show();
    hpSlider->setValue(hpSlider->value() - damage);
    if (hpSlider->value() > 0) return;

    // A bomb takes precedence, so an enemy with both flags bursts and drops no item. ItemDrop has
    // to run before EnemyDestroy because it may change the coin counts that are paid out there.
    if (OK_bomb) {
        get<EnemyBomb>().BombFire();
    } else if (OK_itemDrop) {
        ItemDrop();
    }
    EnemyDestroy(1);
}

// Deals the plane's attack times NUM_bombDamage, for example 20 times 10 for 200 points. Unlike
// wound, it never calls BombFire, so an enemy with OK_bomb dies here without its ring of bullets.
void Enemy::BombDamage() {
    if (OK_shield) return;
    HitColorChange();
    hpSlider->object().show();
    hpSlider->setValue(hpSlider->value() - GM->NUM_playerAtk * GM->NUM_bombDamage);
    if (hpSlider->value() > 0) return;

    if (OK_itemDrop) {
        ItemDrop();
        GM->get<ChallengeMode>().NUM_challenge2Mission3 = 1;
    }
    EnemyDestroy(1);
}

void Enemy::HitColorChange() {
    // Hits during a flash join it. Otherwise each would queue its own reset, and an early one
    // could cut a later flash short.
    if (ok_Hit) return;
    showFlash(true);
    callAfter<&Enemy::HitColorOriginal>(0.05F);
}

void Enemy::HitColorOriginal() { showFlash(false); }

void Enemy::showFlash(bool on) {
    ok_Hit = on;
    if (hitGlow) {
        RD->glow = on ? *hitGlow : Color::black;
    } else {
        RD->silhouette = on;
    }
}

void Enemy::ItemDrop() {
    // There is one of each item, so it may still be falling from an earlier drop: showing it anew restarts the fall.
    const auto drop = [this](Object& item, float lift) {
        item.setPosition({object().position().x, object().position().y + lift, -lift});
        item.reshow();
    };
    // OK_PowItemDrop overrides the roll. Otherwise, rolls up to 25 give the Pow item, though at
    // NUM_gameMode 0 nothing before level 31; up to 50 gives hp, up to 75 the shield and up to 100
    // the bomb. A roll of 60 thus drops the shield item and sets five coins.
    if (OK_PowItemDrop) {
        drop(*GM->OBJ_PowItem, 0.5F);
    } else if (NUM_dropItem <= 25) {
        if (GM->NUM_currentLevel > 30 || GM->NUM_gameMode >= 1) drop(*GM->OBJ_PowItem, 0.8F);
    } else if (NUM_dropItem <= 100) {
        drop(*(NUM_dropItem <= 50 ? GM->OBJ_itemHp : NUM_dropItem <= 75 ? GM->OBJ_itemShield : GM->OBJ_itemBomb), 0.5F);
        NUM_dropCoin = 5;
        NUM_dropCoin2 = 0;
    }
    if (!GM->OK_testPlay) ++GM->NUM_MissionSupplyKill;
}

// With 0 there are no coins, but the death still counts toward the stage. The parent may linger
// for NUM_destroyTime, and Edestroyed makes HitCheck ignore shots in the meantime.
void Enemy::EnemyDestroy(int NUM_destroy) {
    if (Edestroyed) return;
    const Blast& blast = blasts.at(NUM_ExplosionType);
    Vibration::CreateOneShot(blast.vibrationMs, blast.vibrationAmplitude);

    if (NUM_destroy > 0) CoinDrop();
    if (!OK_weapon) countDeath(NUM_destroy);
    Edestroyed = true;
    GetEnemyExplosion();
    object().parent()->destroy(NUM_destroyTime);
}

void Enemy::countDeath(int kills) {
    GM->NUM_PlayerDestroyEnemies += kills;
    ++GM->NUM_destroyEnemies;
    GM->Count_EnemyDestroy();
    // With 30 enemies in all, the 29th death only calls DestroyTitle, as does the 30th while a saw
    // remains. The plane is shielded once the last enemy is gone, even when a boss leaves
    // StageClear for later.
    if (GM->NUM_destroyEnemies < GM->NUM_allEnemies || GM->NUM_sawEnemies > 0) {
        GM->DestroyTitle();
    } else {
        flownPlane().OK_shield = true;
        if (!OK_boss) GM->StageClear();
    }
    if (kills == 1 && GM->NUM_infinityMode == EndlessKind::BombDefence) {
        GM->TXT_infinityScore->setText(fmt::format("{:03}", GM->NUM_PlayerDestroyEnemies));
    }
}

void Enemy::spendMine() {
    if (Edestroyed) return;
    if (OK_bomb) get<EnemyBomb>().BombFire();
    // Must come before the flag is set, because MineExplosion does nothing once Edestroyed is
    // true.
    MineExplosion();
    Edestroyed = true;
    object().hide();
    object().parent()->destroy();
    if (OK_weapon) return;
    ++GM->NUM_destroyEnemies;
    ActiveArea::StageClearCheck();
}

void Enemy::MineExplosion() {
    if (!Edestroyed) GetEnemyExplosion();
}

void Enemy::GetEnemyExplosion() {
    showExplosion(NUM_ExplosionType, object().position());
    (NUM_ExplosionType == 2 ? GM->AS_EnemyExplosion_Big : GM->AS_playerExplosion)->play();

    const Blast& blast = blasts.at(NUM_ExplosionType);
    if (blast.shakeTime == 0 || (NUM_ExplosionType == 2 && GM->NUM_infinityMode == EndlessKind::BombDefence)) return;
    Object& camera = mainCamera().object();
    // Returning to the rest position keeps overlapping shakes from leaving the camera displaced.
    // The callback holds a reference, so the camera object must outlive the tween.
    tween::shake(camera, blast.shakeTime, Vec3{blast.shakeStrength, blast.shakeStrength, 0}, blast.shakeVibrato)
        .onComplete([&camera] { camera.setPosition(engine::Camera::restPosition); });
}

void Enemy::CoinDrop() {
    for (int i = 0; i < NUM_dropCoin; ++i) CoinDrop_Pooled();
    CoinDrop2();
}

void Enemy::CoinDrop2() {
    for (int i = 0; i < NUM_dropCoin2; ++i) CoinDrop_Pooled2();
}

Object& Enemy::GetPooledObject() {
    // Widens before the coin is placed: the first lands within 0.2 on either side, the fifth
    // within 0.6, and growth stops once 2 is reached. Coins from the second pool use the width
    // reached so far.
    if (coinpos < 2) coinpos += 0.1F;
    return takePooled(GM->pooledCoins, GM->OBJ_coin.at(0), *GM->OBJ_TempEffectGroup);
}

Object& Enemy::GetPooledObject2() { return takePooled(GM->pooledCoins2, GM->OBJ_coin.at(1), *GM->OBJ_TempEffectGroup); }

void Enemy::scatter(Object& coin) const {
    const Vec3 at = object().position();
    coin.setPosition({at.x + randomFloat(-coinpos, coinpos), at.y + randomFloat(-coinpos, coinpos) + 0.1F, 0});
    coin.show();
}
