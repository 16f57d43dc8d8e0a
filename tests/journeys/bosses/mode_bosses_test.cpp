/*
 * Plays the mission boss and the raid boss inside a running game and checks when they can be hurt,
 * what they show and what is saved. Raid tests put earlier damage into the save, meet the boss and
 * then hurt it, leave or quit, and read the saved damage back. The boss needs a moment after it
 * appears to take that damage on, so whether a test waits first decides what it is testing.
 */
#include "bosses/modes/enemy_boss_mode_01.h"
#include "bosses/modes/enemy_boss_raid_01.h"
#include "driver/boss_fight.h"
#include "modes/raid/raid_mnger.h"
#include "support/journey.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"

namespace {

constexpr float raidHitPoints = 27'200;

class ModeBossJourney : public Journey {
protected:
    // The plane cannot die and its own shots do no harm, so the boss loses just what a test takes
    // from it. The attack values are cleared after the boss is met, and a boss of another kind
    // makes the cast throw.
    template <class Kind>
    Kind& meet(std::string_view name) {
        game.pilot.invulnerable = true;
        Boss& boss = driver::meetBoss(game, name, 30);
        gm().NUM_playerAtk = gm().NUM_playerAtkMissile = 0;
        return dynamic_cast<Kind&>(boss);
    }

    // The damage has to be in the save before the boss is met.
    EnemyBossRaid_01& meetRaidBoss(float damageSoFar) {
        game.load(Save::Middle).set("Raid_BossDamage", damageSoFar);
        return meet<EnemyBossRaid_01>("raid");
    }

    // Destroying the level stands for leaving it; the save is read one step later.
    float damageSavedOnLeaving() {
        gm().OBJ_tempCurrentLevel->destroy();
        return game.step().savedFloat("Raid_BossDamage");
    }
};

TEST_F(ModeBossJourney, TheMissionBossCanBeHitForThirteenSecondsInThirtyAndNeverOnceItIsDying) {
    game.load(Save::Middle);
    auto& boss = meet<EnemyBossMode_01>("mission");
    const auto hittable = [&] { return !boss.get<Enemy>().OK_shield && boss.object().tag == tags::Enemy; };
    const double entry = gameTime();
    // The boss opens at about 7 s and closes at about 20 s, and both edges are sampled 0.2 s to
    // each side. At 36 s it has not opened again.
    for (const auto& [time, expected] :
         {std::pair{6.8, false}, {7.2, true}, {19.8, true}, {20.2, false}, {36.0, false}}) {
        game.waitUntil([&, due = entry + time] { return gameTime() >= due; });
        EXPECT_EQ(hittable(), expected) << "at " << time << " s";
    }

    boss.BossDestroyStart();
    // Ends at whichever comes first, the boss open to hits or gone, and the next line tells which
    // it was.
    game.waitUntil([&] { return hittable() || !boss.object().active(); });
    EXPECT_FALSE(hittable());
    EXPECT_TRUE(gm().OK_stageClear);
}

TEST_F(ModeBossJourney, AWoundedRaidBossTakesUpTheWeaponsAndBarsOfItsHitPoints) {
    struct Case {
        float share;
        std::string count;
        /// The four groups, and the last group's second pair.
        std::array<bool, 5> armed;
        std::array<float, 3> bars;
    };
    // The bars cover hit points from 70 to 100 percent, 40 to 70 and 0 to 40, and empty in that
    // order. A share of 0.85 leaves (0.85 - 0.7) / 0.3 = 0.5 of the first, and 0.3 leaves 0.3 /
    // 0.4 = 0.75 of the last. The count has no text once the last bar is reached.
    const std::array<Case, 6> cases{{{1, "X3", {true, false, false, false, false}, {1, 1, 1}},
                                     {0.85F, "X3", {false, true, false, false, false}, {0.5F, 1, 1}},
                                     {0.76F, "X3", {false, true, false, false, false}, {0.2F, 1, 1}},
                                     {0.55F, "X2", {false, false, true, false, false}, {0, 0.5F, 1}},
                                     {0.3F, "", {false, false, false, true, false}, {0, 0, 0.75F}},
                                     {0.1F, "", {false, false, false, true, true}, {0, 0, 0.25F}}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.share);
        const auto& boss = meetRaidBoss(raidHitPoints * (1 - expected.share));
        game.wait(2.5F);
        EXPECT_EQ(boss.hpSlider->maxValue(), raidHitPoints);
        EXPECT_EQ(boss.TXT_BossHpPhase->text(), expected.count);
        const std::array armed{boss.OBJ_weaponType0[0]->active(), boss.OBJ_weaponType1[0]->active(),
                               boss.OBJ_weaponType2[0]->active(), boss.OBJ_weaponType3[0]->active(),
                               boss.OBJ_weaponType3[2]->active()};
        EXPECT_EQ(armed, expected.armed);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(boss.BossHpSlider[i]->share(), expected.bars[i], 0.001F);
        // The next case loads a save of its own, so this game has to end first.
        game.quit();
    }
}

TEST_F(ModeBossJourney, TheRaidBossOutlastsAWholeRoundOfEachAttackAndItsKillIsRecorded) {
    auto& boss = meetRaidBoss(raidHitPoints / 2);
    game.wait(20);
    // Takes the boss from half its hit points to 0.3, which is the last bar and the last weapon
    // group.
    boss.get<Enemy>().takeDamage(raidHitPoints / 5);
    // Waiting for the launcher to be off and then on catches the start of its turn, not the middle
    // of one.
    game.waitUntil([&] { return !boss.OBJ_mainWeapon[RaidAttacks::Launcher]->active(); }, 1);
    game.waitUntil([&] { return boss.OBJ_mainWeapon[RaidAttacks::Launcher]->active(); }, 40);
    EXPECT_NEAR(boss.object().position().x, 0, 0.01F);
    game.waitUntil([&] { return boss.object().position().x > 4; });

    boss.get<Enemy>().takeDamage(raidHitPoints);
    game.waitUntil([&] { return !boss.object().active(); });
    EXPECT_TRUE(manager<RaidMnger>().OK_bossDestroy);
    // The damage dealt adds up to more than the boss had, but the saved value stops at its full
    // hit points.
    EXPECT_EQ(damageSavedOnLeaving(), raidHitPoints);
}

TEST_F(ModeBossJourney, RaidDamageIsSavedWhenTheWindowCloses) {
    auto& boss = meetRaidBoss(5000);
    // Without this second the boss would not yet have taken on the saved 5000.
    game.wait(1);
    boss.get<Enemy>().takeDamage(1000);
    EXPECT_EQ(game.quit().savedFloat("Raid_BossDamage"), 6000);
}

TEST_F(ModeBossJourney, ARaidBossThatHasNotTakenOnItsWoundsSavesNone) {
    // The level is left at once, while the boss does not yet show its wounds. Saving its state now
    // would wipe out the earlier damage.
    meetRaidBoss(5000);
    EXPECT_EQ(damageSavedOnLeaving(), 5000);
}

TEST_F(ModeBossJourney, ARunThatOutlivesItsRaidPeriodLeavesTheNewPeriodAlone) {
    meetRaidBoss(5000);
    // The cleared damage and the higher period below are what a new raid period looks like. The
    // old run still carries 5000, which must not be written over the 0.
    game.wait(1).set("Raid_BossDamage", 0.F);
    auto& raid = manager<RaidMnger>();
    raid.OK_bossDestroy = true;
    ++raid.period;
    EXPECT_EQ(damageSavedOnLeaving(), 0);
    EXPECT_FALSE(raid.OK_bossDestroy);
}

}  // namespace
