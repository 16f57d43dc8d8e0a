/*
 * Runs a boss that is beaten at a threshold rather than at 0 hit points. BossSetting waits for the
 * armour to fall, opens the boss up and starts BossPage1, which watches the bar and hands over to
 * BossDestroy. That routine does not use deathSequence: it settles the rewards and the stage clear
 * first, then lets the wreck sink away amid explosions.
 */
#include "bosses/stage/enemy_boss01_level1.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "frontend/vibration.h"
#include "player/player.h"
#include "world/enemies/enemy.h"
#include "world/plane_target.h"

namespace {

constexpr float firstBossDamageCap = 3;

struct FallBlast {
    std::size_t marker;
    float wait;
};

// Each wait follows its blast. They add up to 2.8 s, so the blasts are over well within the fall
// of 7 s.
constexpr std::array<FallBlast, 6> fallBlasts{{{0, 0.2F}, {1, 0.3F}, {3, 0.5F}, {2, 1}, {0, 0.3F}, {3, 0.5F}}};

}  // namespace

Routine EnemyBoss01_level1::BossSetting() {
    co_await seconds(1);
    setUp();
    co_await watchArmour();
    dropShield();
    onOpening();
    start<&EnemyBoss01_level1::BossPage1>();
    co_await seconds(2);
    // The boss may be beaten during the 2 s before this line. The hard guns would then come on
    // after disarm had run.
    if (GM->NUM_currentDifficulty >= Normal && !beaten_) switchOn({OBJ_weapon[LeftHardGun], OBJ_weapon[RightHardGun]});
}

void EnemyBoss01_level1::onOpening() {
    shakeCamera(0.5F);
    flashAt(mainWeapon());
    switchOff({OBJ_mainWeapon[Capped]});
    switchOn({OBJ_weapon[OpenGun], OBJ_mainWeapon[Bared], OBJ_DestroySmoke[OpeningSmoke]});
    explodeAt(OBJ_DestroySmoke[OpeningSmoke]->position());
}

Routine EnemyBoss01_level1::BossPage1() {
    // Lowers the player's own values in GM. An attack of 5 becomes 3, and one of 2 stays.
    GM->NUM_playerAtk = std::min(GM->NUM_playerAtk, firstBossDamageCap);
    GM->NUM_playerAtkMissile = std::min(GM->NUM_playerAtkMissile, firstBossDamageCap);
    co_await untilHitPoints(NUM_bossTargetHp);
    onThreshold();
    start<&EnemyBoss01_level1::BossDestroy>();
}

void EnemyBoss01_level1::onThreshold() {
    beaten_ = true;
    Vibration::CreateOneShot(20);
    flownPlane().OK_shield = true;
    playExplosion();
    flashAt(mainWeapon());
    switchOn({OBJ_DestroySmoke[DefeatSmoke]});
}

Routine EnemyBoss01_level1::BossDestroy() {
    setShielded(enemy(), true);
    flownPlane().PlayerShotStop();
    recordDefeat();
    shakeCamera(0.5F, 1.5F);
    disarm();
    co_await seconds(1);

    // Earlier moves must go first, or they would pull against the fall.
    tween::kill(object());
    tween::localMove(object(), {0, -20, 5}, 7).relative().ease(Ease::InQuad);
    tween::turn(object(), {0, -60, 0}, 7).ease(Ease::InQuad);
    shakeCamera(0.5F);
    explodeOver(mainWeapon());
    co_await seconds(1);

    for (const FallBlast blast : fallBlasts) {
        explodeAt(DestroyEffPos[blast.marker]->position());
        co_await seconds(blast.wait);
    }
}

void EnemyBoss01_level1::recordDefeat() {
    // A boss that was taken straight to 0 has been paid for and counted by its Enemy. One that was not must not be
    // later, when a skill finishes the sinking wreck.
    const bool alreadyCounted = std::exchange(enemy().Edestroyed, true);
    if (!alreadyCounted) enemy().CoinDrop();
    GM->StageClear();
    if (alreadyCounted) return;
    ++GM->NUM_PlayerDestroyEnemies;
    ++GM->NUM_destroyEnemies;
    GM->Count_EnemyDestroy();
}

void EnemyBoss01_level1::disarm() {
    // Silenced but not hidden, so this gun stays on the wreck as it falls, while the others
    // disappear.
    silence(*OBJ_weapon[OpenGun]);
    switchOff({OBJ_weapon[MainGun], OBJ_weapon[LeftHardGun], OBJ_weapon[RightHardGun]});
    switchOn({OBJ_DestroyMainGun});
}
