/*
 * Takes the weekly bosses through the choice of boss, level and craft, the fight and its result.
 * The date decides which bosses can be opened, and swipes or taps at the sides change the level.
 * Wins, losses and the plane used are saved for each boss, so the tests read those keys as well as
 * the menu. The fixture's own date is a Wednesday, and tests that need other bosses set another
 * one before booting.
 */
#include "modes/weekly/weekly_boss.h"
#include "journeys/modes/mode_journey.h"

namespace {

class WeeklyJourney : public ModeJourney {
protected:
    // A drag to the left moves on to the next level; the wait lets the page settle before the next
    // input.
    void swipeOn() { game.drag({400, 500}, {-300, 500}, 0.3F).wait(1); }

    // Adds up the pieces of all eight craft, so a test need not know which one a reward went to.
    int savedPieces(std::string_view kind) {
        int pieces = 0;
        for (int craft = 1; craft <= 8; ++craft) pieces += game.savedInt(formatText("{0}Piece{1}", kind, craft));
        return pieces;
    }
};

TEST_F(WeeklyJourney, TheWeekdayOpensItsBossAndSwipesChooseTheLevel) {
    openMode(game.set("WeeklyBossSelect_3", 12).boot(), "WeeklyBoss");
    EXPECT_FALSE(game.shown("Boss1/Go") || game.shown("Boss2/Go"));
    EXPECT_EQ(game.text("Boss3/Days"), "<color=#00FF00><b>Wed</b></color> / Sat / Sun");
    pickCraft(game.tap("Boss3/Go"), 0, 0);
    EXPECT_TRUE(game.reachable("Launch"));

    swipeOn();
    EXPECT_EQ(gm().weeklyBoss->BossLevel, 60) << "the first swipe counts";
    // The craft are picked, so it is the level, not yet opened, that holds the launch back.
    EXPECT_FALSE(game.reachable("Launch"));
    game.tapAt({600, 500}).wait(1).back().tap("Boss3/Go").wait(1);
    // The tap at the side moved on from 60 to 90, and leaving and reopening the boss must keep
    // that level.
    EXPECT_EQ(gm().weeklyBoss->BossLevel, 90);
    swipeOn();
    EXPECT_EQ(gm().NUM_needEnergy, 8);
}

TEST_F(WeeklyJourney, TheHangarShortcutLeadsBackToTheChosenLevel) {
    pickCraft(openMode(game.boot(), "WeeklyBoss").tap("Boss3/Go"), 1, 2);
    game.tap("HangarShortcut");
    EXPECT_EQ(gm().GS, GameState::UpgradeMenu_Weekly);
    // The way back from the hangar must keep the picked craft, since none is chosen again before
    // take-off.
    takeOff(game.back());
    expectFlying(1, 2);
    giveUpRun(game);
    EXPECT_FALSE(game.back().shown("HangarShortcut"));
}

TEST_F(WeeklyJourney, EachBossPaysItsOwnRewardAndUsesUpThePlaneThatBeatIt) {
    // The keys bear the numbers of the levels flown below, from StageBoss_040 for boss 1 to
    // StageBoss_060 for boss 3. The 16th is a Sunday, when all three bosses are open.
    game.set("40", 1).set("50", 1).set("60", 1).setDate({2025, 3, 16, 10});
    openMode(game.boot(), "WeeklyBoss");
    const int pieces = savedPieces("player");
    for (int boss = 1; boss <= 3; ++boss) {
        game.tap(formatText("Boss{0}/Go", boss)).wait(0.1F);
        swipeOn();
        // The same plane flies against each boss, which works only because a used plane is locked
        // for that boss alone.
        pickCraft(game, 2, 1);
        takeOff(game);
        expectFlying(2, 1);
        EXPECT_EQ(gm().OBJ_tempCurrentLevel->name, formatText("StageBoss_0{0}0", boss + 3));
        gm().NUM_earnedCoins = 10;
        clearRun(game);
        // A tap where the menu changes levels must do nothing during the run; the result still has
        // to be saved for the second level.
        game.tapAt({600, 500});
        awaitResult(game.waitFor("Collect").tap("Collect"));
        expectFlying(0, 0);
        EXPECT_EQ(game.savedInt(formatText("WeeklyClear{0}_2", boss)), 2);
        EXPECT_EQ(game.savedInt(formatText("WeeklyBoss_Plane{0}", boss)), 100'000);
        EXPECT_FALSE(game.shown("Launch"));
        game.tapAt({-600, 500}).wait(1);
        // The plane stays locked on the boss's other level too.
        EXPECT_FALSE(game.tap("PlaneSlot").interactable("plane3"));
        game.back().back();
    }
    EXPECT_EQ(settled("coin"), 25'000 + 1500 + 3 * 10);
    EXPECT_EQ(gm().NUM_gem, 405);
    EXPECT_EQ(gm().NUM_medal, 145);
    EXPECT_EQ(savedPieces("player"), pieces + 1);
    // Compares with the count of plane pieces, and so relies on a save that holds as many pieces
    // for drones as for planes.
    EXPECT_EQ(savedPieces("drone"), pieces + 1);
    EXPECT_EQ(game.savedInt("SupplyKey_Plane") + game.savedInt("SupplyKey_Drone"), 2);

    passDays(1);
    // The next day clears both marks, and Monday opens boss 1 instead of boss 3.
    EXPECT_EQ(game.savedInt("WeeklyClear1_2") + game.savedInt("WeeklyBoss_Plane1"), 0);
    EXPECT_TRUE(game.shown("Boss1/Go") && !game.shown("Boss3/Go"));
}

TEST_F(WeeklyJourney, ALossPaysNothingKeepsThePlaneAndIsReopenedByAnAdvert) {
    pickCraft(openMode(game.boot(), "WeeklyBoss").tap("Boss3/Go"), 1, 2);
    takeOff(game);
    // The level is marked with 1 at take-off, before there is a result. A win would make it 2.
    EXPECT_EQ(game.savedInt("WeeklyClear3_1"), 1);
    gm().NUM_earnedCoins = 50;
    giveUpRun(game);
    expectFlying(0, 0);
    // The 50 coins earned in flight are lost with the run.
    EXPECT_EQ(settled("coin"), 25'000);
    EXPECT_FALSE(game.shown("Launch"));

    game.tap("Retry").watchAdvert();
    // The advert reopens the level but not the choice of plane. Picking plane2 again works, as a
    // loss does not use it up, and the drone is still the one chosen before.
    EXPECT_FALSE(game.reachable("Launch"));
    takeOff(game.tap("PlaneSlot").tap("plane2"));
    expectFlying(1, 2);
    EXPECT_EQ(gm().NUM_energy, 90);
}

}  // namespace
