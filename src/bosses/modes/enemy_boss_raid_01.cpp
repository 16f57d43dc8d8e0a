/*
 * Runs the raid fight as a chain of watchers. Each waits in watchDownTo until the bar has fallen
 * to its threshold, changes the weapons and starts the next, down to BossDestroy. BossResume first
 * restores the saved damage, and enterChain then picks the watcher that fits what is left. When
 * the boss is destroyed, SaveBossDamage stores the damage again and reports to the RaidMnger.
 */
#include "bosses/modes/enemy_boss_raid_01.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "modes/raid/raid_mnger.h"

namespace {

constexpr const char* raidDamageKey = "Raid_BossDamage";

/// One of the three bars, as shares of the full hit points.
struct PhaseBar {
    float floor;
    float length;
};

// The lengths add up to the whole: of 1000 hit points the bars hold 300, 300 and 400.
constexpr std::array<PhaseBar, 3> phaseBars{{{0.7F, 0.3F}, {0.4F, 0.3F}, {0, 0.4F}}};

void switchGroup(const Refs<Object>& group, bool on) {
    for (const auto& weapon : group) weapon->setActive(on);
}

}  // namespace

// Noted at creation, so that SaveBossDamage can tell whether the period has changed during the
// run.
void EnemyBossRaid_01::onCreate() { period_ = GM->get<RaidMnger>().period; }

Routine EnemyBossRaid_01::BossResume() {
    // Start steps run in no fixed order, and the Enemy's sets the hit points.
    co_await seconds(0.1F);
    takeHitPoints();
    sway(-1);
    const float full = hpSlider->maxValue();
    NUM_bossTargetHp1 = full * 0.9F;
    NUM_bossTargetHp1_2 = full * 0.8F;
    NUM_bossTargetHp2 = full * 0.7F;
    NUM_bossTargetHp3 = full * 0.4F;
    NUM_bossTargetHp3_2 = full * 0.2F;
    for (std::size_t i = 0; i < phaseBars.size(); ++i) BossHpSlider[i]->setMaxValue(full * phaseBars[i].length);

    // What is stored is the damage dealt, not the hit points left.
    const float left = full - Prefs::GetFloat(raidDamageKey);
    // Saved damage equal to the full hit points leaves 0. The bar is then not touched, so a boss
    // beaten in an earlier run does not start out dead.
    if (left != 0) hpSlider->setValue(left);
    // Set only once the bar holds the saved wounds. Were it set earlier, leaving within the first
    // 0.1 s would overwrite them with the damage of an unhurt boss.
    resumed_ = true;
    enterChain();
}

// With 1000 hit points in full, 950 left starts at MainShot_01, 850 at MainShot_01_2, 750 and 600
// at MainShot_02, 300 at MainShot_03 and 150 at MainShot_03_2. At 600 the watch down to 700 ends
// at once, so the routine goes straight on to the second weapons.
void EnemyBossRaid_01::enterChain() {
    const float left = hitPoints();
    if (left > NUM_bossTargetHp1) {
        start<&EnemyBossRaid_01::MainShot_01>();
    } else if (left > NUM_bossTargetHp1_2) {
        switchGroup(OBJ_weaponType1, true);
        start<&EnemyBossRaid_01::MainShot_01_2>(true);
    } else if (left > NUM_bossTargetHp3) {
        const bool aboveThreshold = left > NUM_bossTargetHp2;
        switchGroup(OBJ_weaponType1, aboveThreshold);
        startFlames();
        start<&EnemyBossRaid_01::MainShot_02>(aboveThreshold);
    } else if (left > NUM_bossTargetHp3_2) {
        start<&EnemyBossRaid_01::MainShot_03>(false);
    } else {
        FireShotMoving();
        start<&EnemyBossRaid_01::MainShot_03_2>(false);
    }
}

void EnemyBossRaid_01::SaveBossDamage() {
    // The level goes after the manager when the whole scene closes.
    RaidMnger* raid = GM ? GM->find<RaidMnger>() : nullptr;
    // Wounds belong to the period in which they were dealt, and a boss that has not taken on the saved ones knows none.
    const bool samePeriod = !raid || raid->period == period_;
    if (resumed_ && samePeriod) Prefs::SetFloat(raidDamageKey, hpSlider->maxValue() - hitPoints());
    if (!raid) return;
    // A kill begun in one period must not count for the next. The flag is settled before
    // BossHpCheck is called.
    if (!samePeriod) raid->OK_bossDestroy = false;
    raid->BossHpCheck();
}

// The phase changes when a watch begins, not when its threshold is reached, so phase 3 already
// holds from 70 % down. The bars are drawn before every comparison and are up to date when the
// watch ends.
Routine EnemyBossRaid_01::watchDownTo(float threshold, int phase) {
    AttackPhase = phase;
    for (showBars(); hitPoints() > threshold; showBars()) co_await nextFrame();
}

// Each bar gets the hit points above its own floor. With 600 of 1000 left the values are -100, 200
// and 600, so some lie outside their bar's range.
void EnemyBossRaid_01::showBars() {
    const float left = hitPoints();
    for (std::size_t i = 0; i < phaseBars.size(); ++i) {
        BossHpSlider[i]->setValue(left - hpSlider->maxValue() * phaseBars[i].floor);
    }
    TXT_BossHpPhase->setText(left > NUM_bossTargetHp2 ? "X3" : left > NUM_bossTargetHp3 ? "X2" : "");
}

Routine EnemyBossRaid_01::MainShot_01() {
    switchGroup(OBJ_weaponType0, true);
    co_await watchDownTo(NUM_bossTargetHp1, 1);
    switchGroup(OBJ_weaponType0, false);
    switchGroup(OBJ_weaponType1, true);
    NextWeapon();
    start<&EnemyBossRaid_01::MainShot_01_2>(true);
}

Routine EnemyBossRaid_01::MainShot_01_2(bool next) {
    co_await watchDownTo(NUM_bossTargetHp1_2, 1);
    switchGroup(OBJ_weaponType0, false);
    if (next) NextWeapon();
    startFlames();
    start<&EnemyBossRaid_01::MainShot_02>(true);
}

Routine EnemyBossRaid_01::MainShot_02(bool next) {
    co_await watchDownTo(NUM_bossTargetHp2, 2);
    if (next) NextWeapon();
    switchGroup(OBJ_weaponType1, false);
    // The next watcher starts before the pause, so a boss that drops below 40 % during these 2 s
    // is still noticed.
    start<&EnemyBossRaid_01::MainShot_03>(true);
    co_await seconds(2);
    // Past the next threshold there is nobody left to stop the cycle.
    if (hitPoints() <= NUM_bossTargetHp3) co_return;
    switchGroup(OBJ_weaponType2, true);
    startFanCycle();
}

Routine EnemyBossRaid_01::MainShot_03(bool next) {
    co_await watchDownTo(NUM_bossTargetHp3, 3);
    start<&EnemyBossRaid_01::MainShot_03_2>(true);
    if (next) NextWeapon();
    switchGroup(OBJ_weaponType1, false);
    switchGroup(OBJ_weaponType2, false);
    stopFlamesAndFans();
    co_await seconds(2);
    // At 0 the death may already be under way, and a new sweep would drag the dying boss about.
    if (hitPoints() > 0) FireShotMoving();
}

Routine EnemyBossRaid_01::MainShot_03_2(bool next) {
    co_await watchDownTo(NUM_bossTargetHp3_2, 3);
    if (next) NextWeapon();
    switchOn({OBJ_weaponType3[2], OBJ_weaponType3[3]});
    start<&EnemyBossRaid_01::BossDestroy>();
}

Routine EnemyBossRaid_01::BossDestroy() {
    for (showBars(); hitPoints() > 0; showBars()) co_await nextPass();
    // Raised before the slow death, so that it already stands if the level closes while the boss
    // is still exploding.
    GM->get<RaidMnger>().OK_bossDestroy = true;
    Death death;
    death.firstBlast = OBJ_weapon[Anchor];
    death.greatBlast = OBJ_mainWeapon[Turret];
    co_await deathSequence(death);
}
