/*
 * Takes shortcuts through the menus: the shop button over a pop-up, rewards that arrive in
 * mid-action, presses that come too early. Most tests set up a screen by taps, grant something by
 * a direct call where the moment matters, and then check the game state or which buttons can be
 * reached. The last one checks the saved wallet against the shown one when the game quits in the
 * middle of a cloud load.
 */
#include "daily/daily_mission.h"
#include "driver/mode_runs.h"
#include "driver/monkey/invariants.h"
#include "economy/random_box.h"
#include "support/journey.h"

namespace {

/// Ways out of a screen that pass by its own closing, and haste in the moment before a pop-up comes.
class ShortcutJourney : public Journey {
protected:
    ShortcutJourney() { game.load(Save::Middle).set("Timedeal", 2).set("Select_Flag", 2); }
};

TEST_F(ShortcutJourney, TheShopButtonClosesThePopupUnderIt) {
    game.boot().tap("LeftIcons/Attendance").tap("Gems/Buy");
    // The first press leaves the shop and the second asks to exit. An attendance pop-up still
    // listed as open would use up one of them.
    game.back().back();
    EXPECT_EQ(gm().GS, GameState::Exit) << "a pop-up that is gone took a press";
}

TEST_F(ShortcutJourney, ADrawThatArrivesLateLeavesTheKeyExchangeItsWayOut) {
    game.set("SupplyKey_Plane", 30).boot().tap("ShopTab").tap("SupplyTab").tap("PlaneSupply/Keys/Exchange");
    gm().Go_SupplyShuffleDrone1_Free();
    game.wait(8).back().tap("SupplyBar/Back");
    EXPECT_TRUE(game.reachable("LobbyTab"));
}

TEST_F(ShortcutJourney, ALateRewardOpensNoWayOutOfASpin) {
    game.boot().tap("LeftIcons/WheelIcon").tap("FreeSpin");
    gm().Get_CoinPopup(100);
    // The shop button and the back key are both tried while the spin goes on, and neither may end
    // it.
    game.tap("Collect").tap("Coins/Buy").back();
    EXPECT_EQ(gm().GS, GameState::RandomBoxMenu);
}

TEST_F(ShortcutJourney, AModeLeftThroughTheShopDoesNotColourATestFlight) {
    game.boot().tap("LobbyMenu/Start").tap("EndlessIcon/Button").tap("Go");
    // Makes sure that a mode was really set, without which the zero at the end would show nothing.
    ASSERT_NE(gm().NUM_infinityMode, 0);
    game.tap("Coins/Buy").tap("HangarTab").tap("Craft5").tap("TestFlight").wait(3);
    EXPECT_TRUE(gm().OK_testPlay);
    EXPECT_EQ(gm().NUM_infinityMode, 0);
}

TEST_F(ShortcutJourney, AnEndlessScoreIsCountedOutBeforeItsScreenCanBeLeft) {
    driver::openMode(game.boot(), "Endless").tap("Bombs/Go");
    driver::takeOff(game);
    // Gives the result screen a score to count, so that there is a time in which its exits are
    // shut.
    gm().NUM_PlayerDestroyEnemies = 20;
    driver::giveUpRun(game);
    ASSERT_EQ(gm().GS, GameState::InfinityResult);
    for (const char* way : {"EndlessRanking", "Launch", "Gems/Buy", "Back"}) EXPECT_FALSE(game.reachable(way)) << way;
    game.wait(3).tap("Back");
    EXPECT_EQ(gm().GS, GameState::InfinityMenu);
}

TEST_F(ShortcutJourney, TheAdvertNoteDoesNotLeadOutOfAScreenThatItCannotClose) {
    game.boot().tap("Options").tap("Videos");
    // Brings the note up directly over the videos; tapping it must leave that screen open.
    gm().DM->start<&AdvertBox::Go_AdRewardPopup>();
    game.tap("AdvertNote/Note");
    EXPECT_EQ(gm().GS, GameState::YoutubeMenu);
}

TEST_F(ShortcutJourney, ABoxPickHoldsTheWaysOutUntilItsPrizeIsTakenAndNoLonger) {
    game.set("Randombox_free", 1).set("RemainingTime", 5).boot().tap("WheelIcon").tap("Pick").waitFor("Take");
    game.tap("RandomBox/Bonus").back();
    EXPECT_FALSE(game.shown("SpinMission")) << "its reward would free the back key";
    EXPECT_EQ(gm().GS, GameState::RandomBoxMenu);

    // The draw is fixed here so that the prize does not depend on chance.
    manager<RandomBox>().NUM_ResultReward = 1;  // coins, whose pop-up is still open when the note comes
    game.tap("Take").tap("AdvertNote/Note");
    ASSERT_EQ(gm().GS, GameState::DailyMissionMenu);
    game.back();
    EXPECT_EQ(gm().GS, GameState::Lobby);
}

TEST_F(ShortcutJourney, NoRunStartsBeforeAPacksPurseIsPaid) {
    game.boot().tap("PacksIcon").tap("HeroPackS/Buy").confirmPurchase().step(3);
    // The purse is still waiting in its pop-up, and a run started now would go ahead of the
    // payment.
    EXPECT_FALSE(game.reachable("TestFlight"));
    game.tap("RewardPopup/Collect");
    EXPECT_TRUE(game.reachable("LobbyMenu/Start"));
}

TEST_F(ShortcutJourney, APauseAskedForDuringTheStartWaitsForThePlane) {
    // Played at once from the map, whose release of the back key comes after the stage start has locked it.
    game.boot().tap("LobbyMenu/Start").tap("Stage1").tap("StageCard/SelectMenu/PlayPanel/Play").wait(1.7F).back();
    EXPECT_EQ(gm().GS, GameState::Gameplay) << "the back key paused behind the doors";
    game.wait(0.5F);
    // Leaving the app and coming back is a second way to pause, and it too must be held off during
    // the start.
    app().setPaused(true);
    app().setPaused(false);
    EXPECT_EQ(gm().GS, GameState::Gameplay) << "the return to the game paused behind the title";

    // The pause must work again once the button is there, so the earlier refusals have not locked
    // it for good.
    game.waitFor("Hud/Pause").back().tap("PauseMenu/Home").tap("GiveUpConfirm/Yes");
    EXPECT_TRUE(game.waitFor("ResultMenu/Defeat").gm().OK_giveUp);
}

TEST_F(ShortcutJourney, AQuitBetweenACloudLoadAndItsReloadKeepsTheCloudCopy) {
    game.boot().tap("Options").tap("OptionMenu/Account").tap("Guest/SignIn").step();
    game.tap("CloudSave").tap("SaveComplete/Done");
    const int coins = game.savedInt("coin");
    gm().CoinEarned(500);
    // Stops in the gap where the save already holds the cloud's coins and memory still holds 500
    // more.
    game.tap("CloudLoad").tap("DataLoadMenu/Load").waitUntil([&] { return game.savedInt("coin") == coins; }, 1);
    ASSERT_EQ(gm().NUM_coin, coins + 500) << "the reload has come already";
    EXPECT_NO_THROW(driver::quitKeepingTheWallet(game));
    EXPECT_EQ(game.savedInt("coin"), coins);

    game.boot();
    gm().CoinEarned(1);
    gm().NUM_coin += 1;  // shown, and never saved
    // The counterpart: with no cloud load pending, memory is one coin ahead of the save, and the
    // same check has to fail.
    EXPECT_THROW(driver::quitKeepingTheWallet(game), driver::Failure);
}

}  // namespace
