/*
 * Runs the ranking screens against a local score service, from choosing a flag and signing in to
 * reading the boards. Rivals are put straight into the service with their flag encoded beside the
 * score, and the game then fetches, sorts and shows them. The tests read the result both from the
 * rows on screen and from the saved values, which have separate keys for the normal, raid and
 * endless boards.
 */
#include "modes/endless/game_mode_infinity.h"
#include "services/game_service_ids.h"
#include "services/leaderboard_manager.h"
#include "support/journey.h"

class RankingJourney : public Journey {
protected:
    // Rival 1 gets topValue and later ones get one point less apiece, so name order equals rank
    // order. With a top value of 1,000,000, Rival 3 holds 999,998.
    void addRivals(int count, std::int64_t topValue) {
        for (int rival = 0; rival < count; ++rival) {
            const std::string name = formatText("Rival {0}", rival + 1);
            services.putScore(GameServiceIds::leaderboard_leaderboard, {name, name},
                              FlaggedScore{topValue - rival, 7}.encode());
        }
    }
    // The step after the request gives the sign-in a chance to complete before the game boots.
    // Saving Select_Flag as 2 keeps the flag chooser from coming up when a board is opened; a
    // value of 0 brings it up, as the last test shows.
    void signInWithFlag(int flag) {
        services.signIn(platform::SignInMode::Interactive, {});
        game.phone.step();
        game.set("GooglePlayLogin", 1).set("Select_Flag", 2).set("UserFlag", flag);
    }
    Picture flagShown(std::string_view row) { return game.find(row).child(RankRow::Flag).get<Image>().picture; }

    platform::LocalGameServices& services = game.phone.gameServices;
};

TEST_F(RankingJourney, ANewcomerPicksAFlagSignsInAndWearsTheCrown) {
    game.load(Save::Early).offline().boot().tap("Ranking").tap("ConnectError/OK").offline(false);
    game.tap("Ranking").back();
    EXPECT_TRUE(game.shown("FlagMenu")) << "the back key is locked until a flag is tapped";

    // Confirm is tapped only after a flag, since the choice is what releases the locked back key.
    game.tap("Flag210").tap("FlagMenu/Confirm").tap("SignInPanel/SignIn").waitFor("Own/Place1/Row", 1);
    EXPECT_EQ(game.savedInt("UserFlag"), 210);
    EXPECT_EQ(game.text("Podium1/Score"), "2,000");
    EXPECT_EQ(flagShown("Podium1/Row"), Picture("flags/zw"));
    EXPECT_FALSE(game.shown("Podium2/Row"));

    game.tap("Player/ScoreInfo");
    EXPECT_EQ(game.text("ScoreInfo/Sum"), "1,100 + 900 = <b><color=#008EFF>2,000</color></b>");
    game.back().back();
    EXPECT_TRUE(game.reachable("Ranking") && gm().OBJ_IconBarMenu->active() && gm().OBJ_IconGroup->active());
    EXPECT_TRUE(gm().OBJ_RankCrown[0]->active());
}

TEST_F(RankingJourney, EachBoardShowsItsOwnRowsAndKeepsItsOwnPosition) {
    addRivals(30, 1'000'000);
    signInWithFlag(82);
    game.load(Save::Early).set("Raid_BestScore", 4321).boot().tap("Ranking").waitFor("Own/Place11/Row", 1);
    EXPECT_EQ(game.text("Podium3/Name"), "Rival 3");
    // Place 20 lies 19 points below the top: 1,000,000 - 19 = 999,981.
    EXPECT_EQ(game.text("Top/Place20/Score"), "999,981");
    EXPECT_EQ(game.text("Own/Place11/Rank"), "31");
    EXPECT_EQ(game.find("Own/Place11/Name").get<Label>().color, (Color{0, 1, 0, 1}));
    // Thirty rivals stand ahead, so the rank shown is 31, while MyRank stores the 11 of the row
    // Own/Place11. The two numbers are different things and must not be swapped.
    EXPECT_EQ(game.savedInt("MyRank"), 11);

    game.back();
    gm().Go_RankingMenu(RankingKind::Raid);
    game.wait(0.2F);
    EXPECT_EQ(game.text("Podium1/Score"), "4,321");
    EXPECT_FALSE(game.shown("Podium2/Row") || game.shown("Own/Place2/Row"));
    EXPECT_EQ(game.savedInt("MyRank_raid"), 1);
    // Opening the raid board must leave the position saved for the normal board alone.
    EXPECT_EQ(game.savedInt("MyRank"), 11);
}

TEST_F(RankingJourney, TheEndlessResultKeepsItsRowsAndShowsSurvivalAsATime) {
    signInWithFlag(9);
    game.load(Save::Middle).boot();
    auto& boards = manager<LeaderboardManager>();
    auto& endless = manager<GameMode_Infinity>();
    // The rows are built by hand because the lobby has no endless result on screen. RankRow picks
    // children by index, so the order in which Flag, Rank, Name and Score are added matters. They
    // start hidden, so a visible row proves that the board filled it.
    for (Ref<Object>& row : endless.OBJ_InfinityRankGroup) {
        row = currentScene().canvas().add("EndlessRow").hide();
        row->add("Flag").add<Image>();
        for (const char* name : {"Rank", "Name", "Score"}) row->add(name).add<Label>();
    }
    // The state, mode, flag, board and own score have to be in place before the display call,
    // which works from them.
    gm().GS = GameState::InfinityResult;
    gm().NUM_infinityMode = 2;
    gm().NUM_flag = 9;
    endless.OK_InfinityRankCheck = true;
    boards.NUM_RankingType = RankingKind::EndlessRocket;
    boards.leaderboardID = boards.STR_leaderboardID[RankingKind::EndlessRocket];
    boards.LbScore = 75;
    services.putScore(boards.leaderboardID, {"rival", "Rival"}, FlaggedScore{90, 4}.encode());

    boards.AttemptToDisplayLeaderboard();
    EXPECT_FALSE(game.shown("LoadingMenu"));
    game.step(5);
    EXPECT_EQ(game.savedString("InfinityRocketRank_Name0"), "Rival");
    // The rival's 90 beats the player's 75, so the player is second. Slot 3 carries the player's
    // own row, with rank 2 and flag 9, while slot 2 stays hidden for lack of a third score.
    EXPECT_EQ(game.savedInt("InfinityRocketRank_Rank3"), 2);
    EXPECT_EQ(game.savedInt("InfinityRocketRank_Contry3"), 9);
    // Survival is scored in seconds: 75 is one minute and 15 seconds.
    EXPECT_EQ(endless.OBJ_InfinityRankGroup[3]->child(RankRow::Score).get<Label>().text(), "01:15");
    EXPECT_FALSE(endless.OBJ_InfinityRankGroup[2]->activeSelf());
    EXPECT_EQ(game.savedInt("MyRank_infinityRoket"), 2);
}

TEST_F(RankingJourney, AFailedQueryLeavesNoLoadingPanel) {
    signInWithFlag(1);
    services.failing.scores = true;
    game.load(Save::Early).boot().tap("Ranking").wait(0.2F);
    EXPECT_FALSE(game.shown("LoadingMenu"));
    // A failed query must not save a position, so the key stays absent instead of holding a zero.
    EXPECT_FALSE(game.phone.prefs.hasKey("MyRank"));
}

TEST_F(RankingJourney, TheFlagChooserGivesBackTheScreenBeneathIt) {
    game.load(Save::Middle).boot();
    // Sets up by hand what a mode menu looks like, with the lobby and icon bar hidden and the back
    // button visible, so the chooser has something to restore.
    gm().OBJ_LobbyMenu->hide();
    gm().OBJ_IconBarMenu->hide();
    gm().OBJ_IconBtn[IconBtn::Back]->show();

    gm().GS = GameState::InfinityMenu;
    gm().Go_RankingFlagMenu();
    game.tap("FlagMenu/Confirm");
    EXPECT_TRUE(gm().OBJ_IconBarMenu->parent()->active() && gm().OBJ_IconBtn[IconBtn::Back]->active());

    gm().GS = GameState::RaidMenu;
    // With no flag chosen, the request for the raid board is held up by the chooser and goes on to
    // the board after Confirm. The back key must then lead to the raid menu, not to the lobby.
    game.set("Select_Flag", 0);
    gm().Go_RankingMenu(RankingKind::Raid);
    game.tap("Flag3").tap("FlagMenu/Confirm").waitFor("RankingMenu", 0).back();
    EXPECT_EQ(gm().GS, GameState::RaidMenu);
    EXPECT_FALSE(gm().OBJ_LobbyMenu->active() || gm().OK_raid);
}
