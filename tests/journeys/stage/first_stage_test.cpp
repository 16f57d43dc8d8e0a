/*
 * Plays the first stage from a beginner's save to victory, to defeat and under the second control
 * scheme. Runs start from taps or from the driver, the pilot steers where a win is wanted, and the
 * outcome is read from the live manager and then from the save.
 */
#include "journeys/stage/stage_journey.h"
#include "world/layers.h"

/// Stage 1 as it is shipped, by taps and touches alone.
class FirstStageJourney : public StageJourney {
protected:
    void startAsBeginner() {
        game.set("coin", 0).set("Tutorial", 3).boot();
        game.tap("LobbyMenu/Start").tap("Stage1").tap("StageCard/Play");
    }
};

TEST_F(FirstStageJourney, ABeginnerReplaysWinsAndKeepsTheWinnings) {
    game.pilot.engaged = true;
    startAsBeginner();
    // At least one kill is awaited first; otherwise the zero after the replay would prove nothing.
    game.waitUntil([&] { return gm().NUM_PlayerDestroyEnemies > 0; }).tap("Hud/Pause").tap("PauseMenu/Replay").wait(2);
    EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 0);

    ASSERT_TRUE(driver::flyToTheEnd(game));
    ASSERT_EQ(gm().GS, GameState::StageClear);
    awaitResult();
    EXPECT_TRUE(game.shown("ResultMenu/Victory"));
    EXPECT_GT(gm().NUM_earnedCoins, 0);
    const int coins = gm().NUM_coin;
    // The save began with no coins, so the total holds the stage's payment of 520 plus what this
    // run collected. It may be higher, because the run abandoned by the replay pays its coins too.
    EXPECT_GE(coins, 520 + gm().NUM_earnedCoins);

    // A fresh boot reads the numbers back from the save, which shows that they were stored.
    game.boot();
    EXPECT_EQ(gm().NUM_coin, coins);
    EXPECT_EQ(gm().NUM_stars, 1);
    EXPECT_EQ(gm().NUM_lastClearLevel, 2);
    EXPECT_NE(game.savedString("Mission_1"), "0");
}

TEST_F(FirstStageJourney, AWoundedPlaneThatNeverDodgesIsShotDown) {
    startAsBeginner();
    awaitPlane();
    game.wait(3);
    // A tenth of the health is left, so the defeat comes soon without the pilot dodging.
    gm().Slider_playerHp->setValue(0.1F);
    ASSERT_TRUE(driver::flyToTheEnd(game));
    ASSERT_EQ(gm().GS, GameState::Continue);
    game.waitFor("ContinueMenu/Home").tap("ContinueMenu/Home");
    awaitResult();
    EXPECT_TRUE(game.shown("ResultMenu/Defeat"));
    EXPECT_EQ(game.savedInt("1"), 0);
    // Leaving through the defeat must also take down the level and its bullets.
    EXPECT_FALSE(gm().OBJ_tempCurrentLevel);
    EXPECT_THAT(findByTag(tags::Bullet), testing::IsEmpty());
}

TEST_F(FirstStageJourney, ThePilotSteersInTheOtherSchemeToo) {
    game.load(Save::Early).set("control_fingerMove", 1).set("control", 1);
    game.pilot.engaged = true;
    driver::fly(game);
    game.wait(25);
    EXPECT_GT(gm().NUM_PlayerDestroyEnemies, gm().NUM_destroyEnemies / 2);
    EXPECT_GT(gm().NUM_earnedCoins, 0);
}
