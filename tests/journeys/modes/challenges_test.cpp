/*
 * Plays the three challenges from the menu through craft selection and flight to the result, and
 * checks what a win pays, what a loss blocks and how odd saved values are handled. Saved values
 * are set before openMenu(), which boots the game and replaces the level templates with empty
 * ones. Only then can fly() start a run, which the test ends as a win or a loss.
 */
#include "journeys/modes/mode_journey.h"
#include "modes/challenges/challenge_mode.h"

#include <set>

namespace {

class ChallengeJourney : public ModeJourney {
protected:
    void openMenu() {
        openMode(game.boot(), "Challenge");
        // An empty sky, so that the shares are what the test says.
        app().loadTemplate = [](const std::string&) { return Template([](Object&) {}); };
    }

    // Planes count from 0 here but from 1 in the picker, so plane 1 is the button "plane2".
    void fly(int challenge, int plane) {
        pickCraft(game.tap(formatText("Challenge{0}/Go", challenge)), plane, 2);
        takeOff(game);
        expectFlying(plane, 2);
    }
};

TEST_F(ChallengeJourney, EachWinPaysItsOwnRewardAndMedalsForTheMissionsPassed) {
    struct Case {
        int kills, enemies;
        const char* killText;
        int coins, gems, medals;
    };
    game.set("ChallengeBuff_2", 2).set("ChallengeReward_piece", 1).set("Challenge_RandomMission3", 1);
    openMenu();
    // Starts above zero so that the check for 0 at the end shows a reset.
    manager<ChallengeMode>().NUM_challenge2Mission3 = 1;
    // The balances add up from run to run. The first win turns 25,000 coins into 25,000 + 1500 +
    // 10, and later ones add just the 10 earned in flight. A passed mission is worth 9 medals. The
    // share of kills is rounded down, 699 of 1000 to 69%, and no enemies at all must give 0%.
    for (int challenge = 1;
         const Case& run : {Case{699, 1000, "(69%)", 26'510, 400, 120 + 2 * 9},
                            Case{8, 10, "(80%)", 26'520, 400, 138 + 3 * 9}, Case{0, 0, "(0%)", 26'530, 405, 165 + 9}}) {
        SCOPED_TRACE(challenge);
        // Flies planes 2, 1 and 0 in turn, a different one for each challenge.
        fly(challenge, 3 - challenge);
        EXPECT_EQ(gm().NUM_currentDifficulty, 3);
        gm().NUM_PlayerDestroyEnemies = run.kills;
        gm().NUM_allEnemies = run.enemies;
        gm().NUM_earnedCoins = 10;
        clearRun(game);
        awaitResult(game.waitFor("Collect").tap("Collect"));
        expectFlying(0, 0);
        EXPECT_NE(game.text("Mission1/Goal").find(run.killText), std::string::npos);
        EXPECT_EQ(settled("coin"), run.coins);
        EXPECT_EQ(gm().NUM_gem, run.gems);
        EXPECT_EQ(gm().NUM_medal, run.medals);
        game.back();
        // The index moves on inside this call, so anything added after it would already see the
        // next challenge.
        EXPECT_FALSE(game.reachable(formatText("Challenge{0}/Go", challenge++)) || game.shown("Retry"));
    }
    EXPECT_EQ(game.savedInt("playerPiece2"), 11);
    EXPECT_EQ(game.savedInt("dronePiece2"), 11);
    EXPECT_EQ(manager<ChallengeMode>().NUM_challenge2Mission3, 0);
}

TEST_F(ChallengeJourney, AStageThatADamagedSaveLostIsDrawnAgain) {
    game.set("ChallengeStage_1", 12).set("ChallengeStage_3", -5);
    openMenu();
    fly(3, 1);
    // The saved -5 is no stage. The one drawn instead must also be saved, or it could differ from
    // the stage flown.
    EXPECT_GE(gm().NUM_currentLevel, 1);
    EXPECT_EQ(game.savedInt("ChallengeStage_3"), gm().NUM_currentLevel);
}

TEST_F(ChallengeJourney, ALossKeepsItsPlaneUntilAnAdvertOrANewDayFreesIt) {
    // Looks through challenge 2, which is not flown in this test. The two backs close the picker
    // and then the challenge, so the caller is on the menu again.
    const auto planeIsFree = [&] {
        const bool free = game.tap("Challenge2/Go").tap("PlaneSlot").interactable("plane2");
        game.back().back();
        return free;
    };
    const auto lose = [&] {
        fly(3, 1);
        giveUpRun(game);
        awaitResult(game);
        expectFlying(0, 0);
        EXPECT_FALSE(game.back().reachable("Challenge3/Go"));
        EXPECT_FALSE(planeIsFree());
    };
    // None of these values fits the three craft owned or a piece index, yet the loss and the new
    // day must work as usual.
    game.set("ChallengePlane_1", 40).set("ChallengeBuff_1", -3).set("ChallengeReward_piece", 8);
    openMenu();
    lose();
    EXPECT_EQ(gm().NUM_energy, 94);
    EXPECT_EQ(gm().NUM_gem, 400);
    game.tap("Challenge3/Retry").watchAdvert();
    EXPECT_TRUE(planeIsFree());

    lose();
    passDays(1);
    EXPECT_TRUE(game.reachable("Challenge3/Go"));
    EXPECT_TRUE(planeIsFree());
    const auto& buffs = manager<ChallengeMode>().NUM_buffPlane;
    // A set drops duplicates, so a size of 3 means that the buff planes differ.
    EXPECT_EQ(std::set(buffs.begin(), buffs.end()).size(), 3U);
}

}  // namespace
