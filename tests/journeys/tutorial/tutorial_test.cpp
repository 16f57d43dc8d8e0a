/*
 * Plays the game's guides through its own screens. A test saves some progress, boots the game,
 * taps where the guide points, and checks both the order of the buttons and what is barred or
 * opened meanwhile. Saved values decide which guide begins, so they are set before the boot, and
 * several tests boot a second time to see what a restart makes of them.
 */
#include "frontend/tutorial.h"

#include "driver/flight.h"
#include "driver/guide_hand.h"
#include "support/journey.h"

class TutorialJourney : public Journey {
protected:
    /// Taps wherever the hand points, and expects these buttons to be there.
    void follow(std::initializer_list<const char*> buttons) {
        // A failed ASSERT_EQ returns from this helper only: the remaining buttons are not tapped,
        // but the calling test goes on.
        for (const char* button : buttons) ASSERT_EQ(driver::tapWherePointed(game), button) << game.screen();
    }

    void winStage(int level) {
        game.tap("LobbyMenu/Start").tap(formatText("Stage{0}", level)).tap("StageCard/Play");
        driver::winAtOnce(game);
    }

    void bootWithHangarUnvisited() { game.set("1", 1).set("coin", 0).boot(); }

    // Asking moves the game on by wait(1), so that a pointer which is due can appear. Both
    // pointers are looked for after that wait.
    bool guiding() { return game.wait(1).shown("GuidePointer") || game.shown("UpgradePointer"); }
};

TEST_F(TutorialJourney, LeadsAFreshInstallThroughTheHangarToStageTwo) {
    game.boot().wait(1);
    EXPECT_FALSE(game.shown("Hand")) << "not through the sign-in pop-up";
    game.tap("Guest").wait(1).back();
    EXPECT_EQ(gm().GS, GameState::Lobby) << "the back key is locked";
    EXPECT_FALSE(game.shown("Ranking"));
    EXPECT_FALSE(game.interactable("QuestsTab"));

    follow({"Start", "Stage1", "Play"});
    driver::winAtOnce(game);
    game.tap("ResultMenu/Done").wait(1);
    // While the hand points at Back, the next stage and the energy shop must be out of reach, or a
    // new player could leave the path.
    for (const char* barred : {"Stage2", "Energy/Buy"}) EXPECT_FALSE(game.reachable(barred)) << barred;

    follow({"Back", "HangarTab", "LevelUp", "LevelUp"});
    EXPECT_EQ(gm().TXT_playerNeedCoins->text(), "Free");
    // Taken after two LevelUp taps. Four more follow, one for the plane and three for the drone,
    // so an unchanged count shows that those were free, and droneLevel1 ends at 3.
    const int coins = gm().NUM_coin;
    follow({"LevelUp", "DroneTab", "LevelUp", "LevelUp", "LevelUp", "LobbyTab", "Start", "Stage2", "Play"});
    EXPECT_EQ(gm().NUM_coin, coins);
    EXPECT_NE(gm().TXT_playerNeedCoins->text(), "Free");
    EXPECT_EQ(game.savedInt("droneLevel1"), 3);

    driver::winAtOnce(game);
    EXPECT_FALSE(guiding());
    game.back().wait(1).back();
    EXPECT_TRUE(game.reachable("Ranking"));
    EXPECT_TRUE(gm().Scroll_mapSelect->enabled());
}

TEST_F(TutorialJourney, LeadsFromAFirstDefeatBackIntoStageOne) {
    game.set("coin", 0).boot();
    follow({"Start", "Stage1", "Play"});
    game.waitUntil([&] { return !gm().OK_backLock; });
    // Leaves the flight without a win once the back lock is off, so the result that follows is a
    // defeat.
    gm().Go_Home();
    game.waitFor("ResultMenu/Done");

    gm().OBJ_MainCanvas->get<Tutorial>().Tutorial_Start();
    follow({"Back", "Stage1", "Play"});
}

TEST_F(TutorialJourney, StageFiveOpensTheQuestsAndLeadsToTheStarRewardAndTheMissions) {
    driver::saveNewPlayer(game, 4);
    game.boot();
    // Checked before and after the win: stage 5 is what makes the tab usable.
    EXPECT_FALSE(game.interactable("QuestsTab"));
    winStage(5);
    game.tap("ResultMenu/Done");
    follow({"StarRewards", "Offer"});
    EXPECT_FALSE(guiding()) << "while the reward is shown";
    game.tap("Collect");
    follow({"Back", "Back", "MissionsTab"});

    EXPECT_FALSE(guiding());
    EXPECT_EQ(game.savedInt("StarReward"), 1);
    // Only the first ten characters, the date, are compared, so whatever follows them may vary.
    EXPECT_EQ(game.savedString("beginnerTime").substr(0, 10), "03/12/2025");
    EXPECT_TRUE(game.interactable("QuestsTab"));
    EXPECT_EQ(game.back().gm().GS, GameState::Lobby);
}

TEST_F(TutorialJourney, TheAttendanceEndsTheDailyGuideToo) {
    driver::saveNewPlayer(game, 6);
    game.set("StarReward", 1).boot().wait(1);
    EXPECT_TRUE(gm().OK_backLock);
    game.tap("Attendance").wait(1).back();
    EXPECT_FALSE(gm().OK_DailyRewardMenu);
    EXPECT_TRUE(game.shown("WheelIcon/Hint"));
    game.tap("WheelIcon").back();
    EXPECT_FALSE(game.shown("WheelIcon/Hint"));

    // The same boot with AttendNum saved as 1 leaves the back key free, where the boot above
    // locked it.
    game.set("AttendNum", 1).boot().wait(1);
    EXPECT_FALSE(gm().OK_backLock);
}

TEST_F(TutorialJourney, StageElevenLeadsIntoTheFirstChallengeOnce) {
    driver::saveNewPlayer(game, 10);
    // With the star reward and the attendance saved as done, those guides do not take the hand
    // before the one under test.
    game.set("StarReward", 1).set("AttendNum", 1).boot();
    winStage(11);
    follow({"Back", "Button", "Go", "Add"});
    EXPECT_FALSE(guiding()) << "while the picker is open";
    game.tap("PlanePicker/plane1");
    follow({"Add"});
    game.tap("DronePicker/drone1");
    EXPECT_FALSE(guiding());
    EXPECT_TRUE(game.interactable("Launch"));

    // Wins the same stage a second time, after which no pointer may come back.
    game.back().back().wait(1).back();
    winStage(11);
    game.tap("ResultMenu/Done");
    EXPECT_FALSE(guiding());
}

TEST_F(TutorialJourney, StageTwentyLeadsToTheSpecialMissionsUnlessTheyAreKnown) {
    driver::saveNewPlayer(game, 19);
    game.set("1", 3).boot();
    winStage(20);
    game.tap("ResultMenu/Done");
    follow({"Button"});
    EXPECT_EQ(gm().GS, GameState::SpecialMission);
    EXPECT_FALSE(guiding());
    EXPECT_EQ(game.back().gm().GS, GameState::MapMenu);

    // Puts the entry of stage 20 back to 0, so the stage is won anew, this time with an entry for
    // the special mission already saved.
    game.set("20", 0).set("sMissionResult_1", 0).boot();
    winStage(20);
    game.tap("ResultMenu/Done");
    EXPECT_FALSE(guiding());
}

TEST_F(TutorialJourney, ARestartAtAnyStepOfTheUpgradeGuideLeavesAWayToStageTwo) {
    // Going by the order in the fresh-install test, the tenth tap is Start on the way to stage 2,
    // so the rounds stop the guide at each step from before HangarTab up to there.
    for (int taps = 0; taps <= 10; ++taps) {
        SCOPED_TRACE(taps);
        // Earlier rounds bought levels, so both are put back to 0 while the game is not running.
        game.quit().set("playerLevel1", 0).set("droneLevel1", 0);
        bootWithHangarUnvisited();
        for (int tap = 0; tap < taps; ++tap) driver::tapWherePointed(game);

        game.boot();
        // The first tap opens the hangar and the second takes the plane's first level. After 0 or
        // 1 taps playerLevel1 is still 0 and the guide restarts; from 2 taps on it does not.
        EXPECT_EQ(guiding(), taps < 2) << "it begins again only while the plane has no level";
        while (guiding() && gm().GS != GameState::MapSelectMenu) driver::tapWherePointed(game);
        // Without a guide the game stays in the lobby, and the test has to find its own way to the
        // stage.
        if (gm().GS == GameState::Lobby) game.tap("LobbyMenu/Start").tap("Stage2");
        EXPECT_TRUE(game.wait(1).reachable("StageCard/Play"));
    }
}

TEST_F(TutorialJourney, ARestartInALaterGuideLeavesTheMapOpen) {
    // Winning these stages starts the later guides. One tap into the guide the game is booted
    // again, and the next stage must still be playable.
    for (const int stage : {5, 11, 20}) {
        SCOPED_TRACE(stage);
        driver::saveNewPlayer(game.quit(), stage - 1);
        game.set("1", 3).boot();
        winStage(stage);
        game.tap("ResultMenu/Done");
        driver::tapWherePointed(game);

        game.boot().tap("LobbyMenu/Start").tap(formatText("Stage{0}", stage + 1));
        EXPECT_TRUE(game.wait(1).reachable("StageCard/Play"));
    }
}

TEST_F(TutorialJourney, ATestFlightLeavesNothingOfAGuideBehind) {
    const auto testFlight = [&] {
        game.tap("TestFlight").wait(4);
        gm().Go_Home();
        EXPECT_FALSE(guiding());
        EXPECT_FALSE(game.shown("LevelUpHint"));
        EXPECT_TRUE(gm().Scroll_mapSelect->enabled());
    };
    // The flight is tried twice: from a hangar opened by the test itself, and in the middle of the
    // upgrade guide after its first LevelUp.
    game.set("coin", 0).boot().wait(1).tap("HangarTab");
    testFlight();

    bootWithHangarUnvisited();
    follow({"HangarTab", "LevelUp"});
    testFlight();
}

TEST_F(TutorialJourney, LevelsTakenBeforeStageOneStillRevealTheLobby) {
    // A plane that already has a level does not start the upgrade guide, so the lobby must open
    // without that guide having been finished.
    game.set("coin", 0).set("playerLevel1", 1).boot();
    winStage(1);
    game.tap("ResultMenu/Done").tap("Back");
    EXPECT_FALSE(guiding());
    EXPECT_TRUE(game.reachable("Attendance"));
}
