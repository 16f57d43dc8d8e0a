/*
 * Checks the stage map: where it opens, which stages and modes are locked, and what a victory or a
 * shortcut brings up. Tests set the player's progress with reach, start the game with openMap and,
 * where a win is needed, fake it with returnVictorious. The order is fixed, because reach reloads
 * the save and drops earlier edits, while openMap reads it. Stars are saved under the plain stage
 * number.
 */
#include "core/level_select.h"
#include "support/journey.h"

class MapJourney : public Journey {
protected:
    /// One star on each stage before `next`, and none from there on.
    driver::Game& reach(int next) {
        game.quit().load(Save::Early);
        // The zeros matter as much as the ones: they wipe the stars that the Early save may hold
        // further on. After reach(12), stages 1 to 11 have a star and 12 is the next to play.
        for (int stage = 1; stage <= stages::count; ++stage) game.set(std::to_string(stage), stage < next ? 1 : 0);
        return game;
    }
    void openMap() { game.boot().tap("LobbyMenu/Start").wait(1.2F); }
    /// Goes back to the map as from a card on which that stage was just won.
    void returnVictorious(int stage) {
        // The card has to be open before the flags are set, since going back from it is what makes
        // the map act on them. The star itself is not given here, so callers pass a stage that
        // reach has already cleared, such as 21 after reach(22).
        game.tap(formatText("Stage{0}", stage));
        gm().OK_stageClear = gm().OK_firstClear = true;
        gm().NUM_currentDifficulty = 0;
        game.back().wait(0.4F);
    }
};

TEST_F(MapJourney, OpensOnTheNextStageWhateverTheProgress) {
    for (const int next : {12, 21, 70, 111, 140}) {
        reach(next);
        openMap();
        // Despite its name the field holds the next stage to play: with 11 stages cleared it is
        // 12.
        EXPECT_EQ(gm().NUM_lastClearLevel, next);
        EXPECT_TRUE(game.reachable(formatText("Stage{0}", next))) << next;
    }
}

TEST_F(MapJourney, EveryButtonCanBePressedAndOpensItsOwnCard) {
    game.load(Save::Late);
    openMap();
    Refs<Object> buttons(gm().OBJ_LevelSelectBtn.begin(), gm().OBJ_LevelSelectBtn.end());
    buttons.insert(buttons.end(), gm().OBJ_LevelSelectBtn_Plane.begin(), gm().OBJ_LevelSelectBtn_Plane.end());
    for (const auto& button : buttons) {
        game.tap(*button);
        ASSERT_EQ(gm().GS, GameState::MapSelectMenu) << button->name;
        // A plane stage has a plane level above 0, and its button is named after the ordinary
        // stage beside it, as in PlaneStage14.
        EXPECT_EQ(button->name,
                  formatText("{0}Stage{1}", gm().NUM_currentLevel_Plane > 0 ? "Plane" : "", gm().NUM_currentLevel));
        gm().Go_Map();
    }
}

TEST_F(MapJourney, AGateStopsOnlyTheNextStageAndOnlyWhileStarsAreShort) {
    reach(20).set("25", 3);
    openMap();
    EXPECT_EQ(gm().NUM_stars, 19) << "stars beyond the first gap do not count";
    game.tap("Stage20").wait(3);
    EXPECT_EQ(game.text("StarLock/Count"), "19/20");
    game.tap("FirstStage");
    EXPECT_EQ(gm().NUM_currentLevel, 1);
    // Stage 30 lies beyond the closed gate and its card still opens; the gate holds back the next
    // stage alone.
    EXPECT_EQ(game.back().tap("Stage30").gm().GS, GameState::MapSelectMenu);

    // Stages 1 to 19 give 19 stars again, and the star of a plane stage makes up the twentieth
    // that the gate asks for.
    reach(20).set("PlaneStage_4", 1);
    openMap();
    EXPECT_EQ(game.tap("Stage20").gm().GS, GameState::MapSelectMenu);
}

TEST_F(MapJourney, EachModeOpensWithItsStageAndLeadsBack) {
    struct Case {
        const char* entrance;
        int stage;
        GameState state;
    };
    for (const auto [entrance, stage, state] :
         {Case{"ChallengeIcon/Button", 11, GameState::ChallengeMenu}, Case{"RaidIcon/Button", 30, GameState::RaidMenu},
          Case{"SpecialMissionIcon/Button", 20, GameState::SpecialMission},
          Case{"WeeklyBossIcon/Button", 30, GameState::WeeklyBoss}}) {
        if (stage > 11) {
            // reach(30) clears stages 1 to 29, so a mode that needs stage 30 is still shut;
            // reach(31) further down opens it.
            reach(stage);
            openMap();
            EXPECT_EQ(game.tap(entrance).text("LockMessage/Message"), formatText("Clear Stage {0}", stage));
        }
        reach(stage + 1);
        openMap();
        EXPECT_EQ(game.tap(entrance).gm().GS, state);
        EXPECT_EQ(game.tap("Back").gm().GS, GameState::MapMenu) << entrance;
    }
}

TEST_F(MapJourney, AModeLeftThroughTheEvolveScreensDoesNotHauntTheNextStage) {
    game.load(Save::Middle);
    openMap();
    gm().Go_SpecialMission();
    gm().Go_SpecialMissionSelect(2);
    // Flags of two other routes are set on top of the special mission, so that the way out through
    // the evolve screens has several things to clear.
    gm().OK_weeklyBoss = gm().OK_fromMapSelect = true;
    game.tap("HangarShortcut");
    gm().Close_EvolveInfoMenu();
    game.tap("LobbyTab").tap("LobbyMenu/Start");
    EXPECT_EQ(gm().NUM_gameMode, 0);
    EXPECT_FALSE(gm().OK_weeklyBoss);
    // Back leads to the map and not to a stage card, which shows that the note of having come from
    // a card is gone as well.
    EXPECT_EQ(game.tap("HangarShortcut").tap("Back").gm().GS, GameState::MapMenu);
}

TEST_F(MapJourney, AVictoryAsksForARatingAtItsThresholds) {
    struct Case {
        int progress;
        int language;
        int asked;
        int askedAfter;
    };
    // In the first case stage 11 is won and the saved value goes from 0 to 1. Language 9 has its
    // own threshold: nothing after stage 21, then straight from 0 to 2 after stage 22. The values
    // 9 and -1 stay as they are.
    for (const auto [progress, language, asked, askedAfter] :
         {Case{12, 0, 0, 1}, Case{22, 9, 0, 0}, Case{23, 9, 0, 2}, Case{29, 0, 1, 1}, Case{51, 0, 2, 3},
          Case{60, 0, 9, 9}, Case{12, 0, -1, -1}}) {
        reach(progress).set("Language", language).set("review", asked);
        openMap();
        returnVictorious(progress - 1);
        EXPECT_EQ(game.savedInt("review"), askedAfter) << progress;
    }
}

TEST_F(MapJourney, AVictoryAnnouncesAnEarnedPlaneAndANewPlaneStage) {
    // A saved review of 9 keeps the question for a rating out of the way.
    reach(15).set("review", 9);
    openMap();
    returnVictorious(14);
    EXPECT_TRUE(game.shown("PlaneStage14/NewStage"));
    EXPECT_FALSE(gm().OK_getPlanePopup);
    game.tap("PlaneStage14").wait(0.1F).back();
    EXPECT_FALSE(game.shown("PlaneStage14/NewStage"));

    reach(22);
    openMap();
    returnVictorious(21);
    EXPECT_TRUE(gm().OK_getPlanePopup);
    EXPECT_EQ(game.wait(1).back().gm().GS, GameState::MapMenu);
}

TEST_F(MapJourney, ShortcutsLeadToTheFirstStageThatStillPays) {
    // Stage 1 has three stars and stage 2 has two, so the reward of the second difficulty is first
    // open on stage 3, with its one star. Difficulties count from 0, which makes the second one 1.
    reach(12).set("1", 3).set("2", 2).set("Timedeal", 2).boot();
    gm().Num_RewardDiffLevel = 2;
    gm().Go_RewardLevel();
    EXPECT_EQ(gm().NUM_currentLevel, 3);
    EXPECT_EQ(gm().NUM_currentDifficulty, 1);

    // The plane on show counts from 0 and the reward from 1, so 3 becomes 4. Its pieces come from
    // a plane stage, hence a plane level above 0.
    game.boot().gm().NUM_tempUiPlayer = 3;
    gm().Go_PieceRewardLevel();
    EXPECT_EQ(gm().NUM_rewardAirplane, 4);
    EXPECT_GT(gm().NUM_currentLevel_Plane, 0);
}
