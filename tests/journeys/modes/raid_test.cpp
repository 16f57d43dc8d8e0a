/*
 * Fights the raid boss, whose damage is kept between runs and restarts until its three-day period
 * ends. woundTo() flies a run and sets the boss's total damage exactly, and collectRewards() then
 * counts the popups that result. The tests move the date, cut the network or spoil the save to
 * check when a period is renewed and which rewards, bonuses and used planes it keeps. A raid must
 * be open before either helper is used.
 */
#include "bosses/modes/enemy_boss_raid_01.h"
#include "journeys/modes/mode_journey.h"
#include "modes/raid/raid_mnger.h"
#include "world/enemies/enemy.h"

namespace {

class RaidJourney : public ModeJourney {
protected:
    /// Flies in and leaves the boss with this much damage in all.
    void woundTo(float damage, int plane) {
        pickCraft(game, plane, 1);
        takeOff(game);
        expectFlying(plane, 1);
        auto& boss = *gm().OBJ_tempCurrentLevel->findBelow<EnemyBossRaid_01>();
        game.waitUntil([&] { return boss.live(); }).wait(0.3F);
        // The player's own shots would otherwise add to the damage and spoil the exact totals.
        gm().NUM_playerAtk = gm().NUM_playerAtkMissile = 0;
        auto& hull = boss.get<Enemy>();
        // Takes off what separates the present health from full health minus the wanted total. A
        // boss already wounded by 17,680 therefore loses only the rest when the total is set to
        // its full health.
        hull.takeDamage(hull.hpSlider->value() - (RaidMnger::NUM_bossHp - damage));
    }

    /// Closes reward after reward, and counts them.
    int collectRewards() {
        int count = 0;
        // The pause before each look gives the next popup time to open; the count ends at the
        // first look that finds none.
        for (; game.wait(2.5F).shown("Collect"); ++count) game.tap("Collect");
        return count;
    }
};

TEST_F(RaidJourney, TheBossIsWornDownAcrossRestartsAndComesBackAfterThreeDays) {
    openMode(game.set("Raid_Buff", 3).boot(), "Raid");
    EXPECT_FALSE(game.interactable("Launch"));
    woundTo(17'680, 2);
    giveUpRun(game);
    expectFlying(0, 0);
    EXPECT_EQ(collectRewards(), 3);
    EXPECT_EQ(gm().NUM_coin, 28'000);
    EXPECT_EQ(gm().NUM_keyDrone, 10);
    EXPECT_EQ(game.text("Damage/Best"), "BEST: 17,680");

    openMode(game.boot().setDate({2025, 3, 12, 20}), "Raid").tap("PlaneSlot");
    // plane3 flew the first run and stays used after the restart, while plane4 is not owned.
    EXPECT_FALSE(game.interactable("plane3") || game.interactable("plane4"));
    game.back();
    woundTo(RaidMnger::NUM_bossHp, 1);
    awaitMenus(game);
    EXPECT_EQ(collectRewards(), 2);
    EXPECT_EQ(gm().NUM_gem, 420);
    // The second term is a bonus for the time left. From 20:00 on the 12th to the start of the
    // 15th there are 52 hours or 187,200 seconds, and a tenth of that is 18,720. The tolerance
    // takes up the seconds flown.
    EXPECT_NEAR(game.savedInt("Raid_Score"), 27'200 + 18'720, 5);
    EXPECT_FALSE(game.shown("Launch"));

    game.back();
    passDays(1);
    EXPECT_EQ(game.savedInt("Raid_Buff") + game.savedInt("Raid_Plane"), 0);
    // The used plane is free again after a day, but the beaten boss returns only on the 15th, so
    // the alarm stays off until then.
    EXPECT_FALSE(gm().OBJ_Alarm[Alarm::Raid]->activeSelf());
    passDays(2);
    EXPECT_TRUE(gm().OBJ_Alarm[Alarm::Raid]->activeSelf());
    game.tap("RaidIcon/Button").wait(1.2F);
    EXPECT_EQ(game.text("Damage/Dealt"), "Damage: 0");
    EXPECT_EQ(game.savedString("Raid_Cooltime"), "2025-03-15");
    EXPECT_GT(game.savedInt("Raid_BestScore"), 45'000);
    EXPECT_TRUE(game.shown("Launch"));
}

TEST_F(RaidJourney, AKillAfterThePeriodsEndCountsForNothingInTheNext) {
    openMode(game.boot(), "Raid");
    woundTo(RaidMnger::NUM_bossHp, 0);
    // The period ends between the kill and its count, so neither the damage nor the score may
    // carry over.
    passDays(3);
    awaitMenus(game);
    EXPECT_EQ(collectRewards(), 0);
    EXPECT_EQ(game.savedFloat("Raid_BossDamage"), 0);
    EXPECT_EQ(game.savedInt("Raid_BestScore"), 0);
}

TEST_F(RaidJourney, AnOverduePeriodWaitsForTheNetworkAndGivesNoTimeBonus) {
    openMode(game.set("Raid_Cooltime", "2025-03-01").offline().boot(), "Raid");
    EXPECT_EQ(game.text("RaidMenu/Timer"), "not connected");
    // Without the network the overdue period is not renewed. The boss can still be fought, but the
    // score is its health alone.
    woundTo(RaidMnger::NUM_bossHp, 0);
    awaitMenus(game);
    EXPECT_EQ(settled("Raid_Score"), RaidMnger::NUM_bossHp);
}

TEST_F(RaidJourney, OverlappingCountsPayOnlyTheStepsReached) {
    openMode(game.boot(), "Raid").set("Raid_BossDamage", 6000.F);
    // Starts a count every 5 steps so that they overlap. 6000 damage reaches one reward, which
    // must be paid once, and asking again below must not pay another.
    for (int count = 0; count < 3; ++count, game.step(5)) manager<RaidMnger>().BossHpCheck();
    EXPECT_EQ(collectRewards(), 1);
    manager<RaidMnger>().Get_RaidReward();
    EXPECT_EQ(game.savedInt("Raid_Reward"), 1);
}

TEST_F(RaidJourney, SpoiltSavedValuesDoNoHarm) {
    game.set("Raid_Cooltime", "soon").set("Raid_Plane", 101'000'000).set("Raid_Buff", 9).set("Raid_Reward", -2);
    openMode(game.boot(), "Raid").tap("PlaneSlot");
    EXPECT_EQ(game.savedString("Raid_Cooltime"), "2025-03-12");
    EXPECT_TRUE(std::ranges::any_of(events(), [](const auto& event) { return event.starts_with("Bug_Report"); }));
    // Even from a buff of 9, two planes in range must result. The extra parentheses keep the macro
    // from splitting the array at its comma.
    EXPECT_EQ(manager<RaidMnger>().NUM_buffPlane, (std::array{0, 4}));
    EXPECT_TRUE(game.interactable("plane1"));
    EXPECT_FALSE(game.interactable("plane2"));
}

}  // namespace
