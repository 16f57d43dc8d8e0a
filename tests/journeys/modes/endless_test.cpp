/*
 * Covers the endless mode with its two variants, Bombs scored by kills and Rockets by seconds
 * survived. Runs are short and given up on purpose, and their scores then feed weekly goals,
 * medals, best scores and the ranking. Other tests start from saved progress to reach the medal
 * track, the daily and weekly resets and the limit on plays. The last one flies for twenty minutes
 * per variant to see whether objects pile up.
 */
#include "journeys/modes/mode_journey.h"
#include "modes/endless/game_mode_infinity.h"

namespace {

// Counts the object itself too, so one without children gives 1.
int objectsBelow(const Object& object) {
    int count = 1;
    for (const auto& child : object.children()) count += objectsBelow(*child);
    return count;
}

class EndlessJourney : public ModeJourney {
protected:
    void choose(std::string_view mode) { openMode(game.boot(), "Endless").tap(formatText("{0}/Go", mode)); }

    void scoreKills(int kills, std::string_view button = "Launch") {
        takeOff(game, button);
        // Set once the run has started and just before it is given up, so that this number becomes
        // the score.
        gm().NUM_PlayerDestroyEnemies = kills;
        giveUpRun(game);
        awaitResult(game);
    }
};

TEST_F(EndlessJourney, ScoresAddUpToWeeklyGoalsAndLaterPlaysCostGems) {
    game.set("gem", 65).set("InfinityBomb_BestScore", 200);
    choose("Bombs");
    scoreKills(150);
    // 150 beats neither the saved best of 200 nor the first weekly goal. The next run brings the
    // total to 270, which reaches a goal although 120 is no record either.
    EXPECT_FALSE(game.shown("Record") || game.shown("Collect"));
    scoreKills(120);
    EXPECT_EQ(game.tap("Collect").savedInt("Infinity_Medal"), 22);

    EXPECT_EQ(game.text("LaunchForGems/Plays"), "2/5");
    scoreKills(580, "LaunchForGems");
    EXPECT_EQ(game.tap("Collect").savedInt("Infinity_Medal"), 22 + 78);
    EXPECT_EQ(game.text("Scores/Best"), "Best: 580");
    EXPECT_TRUE(game.shown("Record"));
    scoreKills(250, "LaunchForGems");
    // The total is 150 + 120 + 580 + 250 = 1100, but the display stops at the last goal.
    EXPECT_EQ(game.tap("Collect").text("WeeklyGoals/Progress"), "1000/1000");
    EXPECT_EQ(game.savedInt("InfinityBomb_BestScore"), 580);
    EXPECT_EQ(gm().NUM_gem, 65 - 20 - 40);
    // The third play cost 20 gems and the fourth 40. The 5 left cannot pay for a fifth, so the
    // step before the launch must not open.
    EXPECT_FALSE(game.tap("LaunchForGems").gm().OK_BuffAdPopup);
}

TEST_F(EndlessJourney, RocketSecondsCountOnlyInPlayAndOnlyOnce) {
    choose("Rockets");
    takeOff(game);
    // The back key pauses the run, so the minute that follows must not count as survived.
    game.wait(12).back().wait(60).tap("PauseMenu/Home").tap("GiveUpConfirm/Yes");
    awaitResult(game);
    const int survived = game.savedInt("InfinityRoket_Score");
    EXPECT_NEAR(survived, 11, 1);

    takeOff(game);
    // Leaves at once and so adds no seconds. A total equal to the first score shows that the first
    // run was added once.
    gm().Pause_GoHome();
    awaitResult(game);
    EXPECT_EQ(game.savedInt("InfinityRoket_TotalScore"), survived);
}

TEST_F(EndlessJourney, TheTrackIsClaimedInOrderAndItsPrizeRestartsIt) {
    openMode(game.set("Infinity_Medal", 170).boot(), "Endless");
    EXPECT_FALSE(game.interactable("Step2") || game.shown("TakePrize"));
    // Each step becomes available only after the one before is claimed, so the order of the taps
    // matters.
    for (const char* step : {"Step1", "Step2", "Step3", "Step4"}) game.tap(step).tap("Collect");
    EXPECT_EQ(settled("coin"), 30'000);
    EXPECT_EQ(gm().NUM_energy, 140);
    EXPECT_EQ(gm().NUM_medal, 220);
    EXPECT_EQ(gm().NUM_gem, 420);

    game.tap("TakePrize").tap("Collect");
    // The prize uses up 150 of the 170 medals and the other 20 start the next round, too few for
    // its first step.
    EXPECT_EQ(game.text("MedalTrack/Progress"), "20/150");
    EXPECT_FALSE(game.interactable("Step1") || game.shown("Step1/Claimed"));
}

TEST_F(EndlessJourney, PlaysReturnEveryDayAndTotalsClearOnMondays) {
    game.set("Infinity_ResetDay", "2025-03-17").set("InfinityBomb_Play", 5).set("InfinityBomb_TotalScore", 450);
    game.set("InfinityBomb_BestScore", 300).set("InfinityBomb_RewardDone", 2);
    choose("Bombs");
    EXPECT_FALSE(game.interactable("LaunchForGems"));
    // From Wednesday the 12th to Sunday the 16th: the plays are back, but the week's total stays
    // until Monday the 17th.
    passDays(4);
    EXPECT_TRUE(game.interactable("Launch"));
    EXPECT_EQ(game.savedInt("InfinityBomb_TotalScore"), 450);
    passDays(1);
    EXPECT_EQ(game.savedInt("InfinityBomb_TotalScore") + game.savedInt("InfinityBomb_RewardDone"), 0);
    EXPECT_EQ(game.savedInt("InfinityBomb_BestScore"), 300);
    // The next reset moves on by a week, to the following Monday.
    EXPECT_EQ(game.savedString("Infinity_ResetDay"), "2025-03-24");
}

TEST_F(EndlessJourney, TheRankingComesFromTheBoardAndThenFromItsCopy) {
    game.set("InfinityRoket_BestScore", 185).offline();
    choose("Rockets");
    EXPECT_TRUE(game.shown("Views/SignIn"));
    game.offline(false).phone.gameServices.signIn(platform::SignInMode::Interactive, [](auto...) {});
    game.back().tap("Rockets/Go").waitFor("Place4/Row");
    // 185 seconds are 3 minutes and 5 seconds.
    EXPECT_EQ(game.text("Place4/Score"), "03:05");
    // The detour through Bombs makes the Rockets screen open anew, now with no network to ask.
    game.offline().back().tap("Bombs/Go").back().tap("Rockets/Go");
    EXPECT_EQ(game.text("Place1/Score"), "03:05");
}

TEST_F(EndlessJourney, TwentyMinutesLeaveTheNumberOfObjectsLevel) {
    for (const char* mode : {"Bombs", "Rockets"}) {
        choose(mode);
        takeOff(game);
        const auto peakOver = [&](int minutes) {
            int peak = 0;
            // One look every 5 seconds makes 12 a minute. The peak is compared rather than the
            // last count, which depends on what happens to be in the air.
            for (int look = 0; look < minutes * 12; ++look) {
                game.wait(5);
                peak = std::max(peak, objectsBelow(currentScene().root()));
            }
            return peak;
        };
        const int early = peakOver(8);
        EXPECT_LE(peakOver(12), early + 100) << mode;
        // The run must still be going, or the counts would have been taken in a menu.
        EXPECT_TRUE(gm().playing() && !gm().OK_stageClear) << mode;
    }
}

}  // namespace
