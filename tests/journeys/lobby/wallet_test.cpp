/*
 * Follows gems, coins, energy and attendance through count-ups, popups, the energy shop, time away
 * and changes of date. The fixture loads an early save with round balances, and a test changes
 * what it needs before it boots. Many checks compare the saved value with the amount in the
 * running game, because a reward is in the save before its count-up has reached the balance. Tests
 * about time move the calendar by hand or let the game wait.
 */
#include "daily/daily_reward.h"
#include "driver/flight.h"
#include "support/journey.h"

using testing::Contains;
using testing::HasSubstr;

class WalletJourney : public Journey {
protected:
    WalletJourney() { game.load(Save::Early).set("gem", 100).set("coin", 1000).set("energy", 20); }
};

TEST_F(WalletJourney, SavedGemsHoldEveryRewardWhateverHappensDuringACountUp) {
    game.boot().gm().GemEarnedCounting(100);
    game.wait(0.3F).gm().GemSpend(30);
    // The save already holds the whole reward less the purchase: 100 + 100 - 30 = 170. The next
    // reward makes it 210.
    EXPECT_EQ(game.savedInt("gem"), 170);
    gm().GemEarnedCounting(40);
    EXPECT_EQ(game.savedInt("gem"), 210);
    // In memory only the purchase has landed, 100 - 30 = 70; the rewards of 100 and 40 are still
    // to be counted up.
    EXPECT_EQ(gm().NUM_gem, 70);
    game.wait(2);
    EXPECT_EQ(game.text("Gems/Amount"), "210");
    EXPECT_EQ(game.savedInt("gem"), 210);
}

TEST_F(WalletJourney, QuittingDuringCountUpsLosesNothingAndPaysNothingTwice) {
    game.boot().gm().Get_RewardPopup(10, 500);
    game.tap("Collect").tap("Energy/Buy").tap("ForGems");
    // The bought energy has not reached its key yet. Without this the restart below would prove
    // nothing, hence the ASSERT.
    ASSERT_EQ(game.savedInt("energy"), 20);
    gm().CoinEarnedCounting(70);
    game.boot().wait(2);
    // 1000 + 500 from the popup + 70 = 1570 coins. The gems come to 100 + 10 - 50 for the energy,
    // and the energy to 20 + 100.
    EXPECT_EQ(gm().NUM_coin, 1570);
    EXPECT_EQ(gm().NUM_gem, 60);
    EXPECT_EQ(gm().NUM_energy, 120);
}

TEST_F(WalletJourney, EveryRewardIsSavedAndHoldsTheBackKeyUntilCollected) {
    struct Case {
        std::function<void()> grant;
        const char* tile;
        const char* amount;
        const char* key;
    };
    // The piece calls count craft from 0 and the saved keys from 1, so plane 2 ends up in
    // playerPiece3 and drone 7 in dronePiece8.
    const Case cases[] = {
        {[] { GM->Get_CoinPopup(7); }, "Coins", "7", "coin"},
        {[] { GM->Get_EnergyPopup(7); }, "Energy", "X7", "energy"},
        {[] { GM->Get_KeyPlane(7); }, "PlaneKeys", "X7", "SupplyKey_Plane"},
        {[] { GM->Get_KeyDrone(7); }, "DroneKeys", "X7", "SupplyKey_Drone"},
        {[] { GM->Get_PlanePiece(2, 7); }, "PlanePieces", "7", "playerPiece3"},
        {[] { GM->Get_DronePiece(7, 7); }, "DronePieces", "7", "dronePiece8"},
        {[] { GM->Get_InfinityMedalPopup(7); }, "EndlessMedals", "X7", "Infinity_TotalMedal"},
        {[] { GM->Get_MedalPopup(7); }, "Medals", "7", "medal"},
        {[] { GM->Get_StonePackPopup(7, 100); }, "Stones", "7", "stone"},
    };
    game.boot();
    for (const auto& [grant, tile, amount, key] : cases) {
        const int before = game.savedInt(key);
        grant();
        // The back key must not close the popup: its tile is still read afterwards, and the amount
        // is saved before Collect is tapped.
        game.back().wait(1.5F);
        EXPECT_EQ(game.text(formatText("RewardPopup/{0}/Amount", tile)), amount);
        EXPECT_EQ(game.savedInt(key), before + 7) << key;
        game.tap("Collect");
        EXPECT_TRUE(game.reachable("Energy/Buy")) << tile;
    }
}

TEST_F(WalletJourney, TheEnergyShopRefusesWhatThePlayerCannotHave) {
    // One gem short of the price of 50, and with no advert left to watch.
    game.set("gem", 49).set("Energy_Ad", 0).boot().tap("Energy/Buy");
    EXPECT_FALSE(game.interactable("ForAdvert"));
    game.tap("ForGems").wait(1.5F);
    EXPECT_TRUE(gm().OK_shopPopup);
    EXPECT_EQ(gm().NUM_gem, 49);
    EXPECT_EQ(gm().NUM_energy, 20);

    game.quit().set("gem", 500).set("energy", 300).boot().tap("Energy/Buy").wait(1);
    // 500 gems would pay for it, so here it is the 300 energy that keeps the offer out of reach.
    EXPECT_FALSE(game.reachable("ForGems"));
}

TEST_F(WalletJourney, EnergyRechargesWhileAwayUpToItsCap) {
    struct Case {
        int energy;
        int abilityRank;
        int secondsAway;
        int after;
        int timer;
    };
    // A point takes 60 seconds. After 100 seconds one point is earned and 40 seconds of the next
    // are gone, which leaves 20. An hour would bring 60 points, but 95 stops at the cap of 100, or
    // 110 with ability rank 3. Energy above the cap is kept. A saved time 30 seconds ahead
    // lengthens the wait to 90.
    for (const auto [energy, rank, away, after, timer] :
         {Case{20, 0, 100, 21, 20}, Case{95, 0, 3600, 100, 60}, Case{95, 3, 3600, 110, 60}, Case{130, 7, 3600, 130, 60},
          Case{20, 0, -30, 20, 90}}) {
        // The date is set anew for each case because booting moves the calendar, and it must be
        // set before now() is read below.
        game.quit().setDate({2025, 3, 12, 14, 0, 0}).set("energy", energy).set("AbilityRank4", rank);
        game.set("Energy_chargingTime", now().addSeconds(-away).format(DailyReward::timePattern)).boot();
        EXPECT_EQ(game.savedInt("energy"), after) << energy << " after " << away;
        // Booting takes a few seconds of the calendar too.
        EXPECT_NEAR(manager<DailyReward>().NUM_energyTimer, timer, 4) << energy << " after " << away;
    }
}

TEST_F(WalletJourney, ComingBackDuringARunCreditsTheTimeAwayAndPauses) {
    driver::fly(game, {.levelObject = [](Object& /*emptySky*/) {}});
    game.wait(3);
    const int energy = gm().NUM_energy;
    manager<DailyReward>().NUM_energyTimer = 30;
    app().setPaused(true);
    game.setDate(now().addSeconds(100));
    app().setPaused(false);
    // The first point comes after the 30 seconds left on the timer and the second 60 later. The
    // remaining 10 of the 100 seconds leave 50 on the timer.
    EXPECT_EQ(game.savedInt("energy"), energy + 2);
    EXPECT_EQ(manager<DailyReward>().NUM_energyTimer, 50);
    EXPECT_EQ(game.step().gm().GS, GameState::Pause);
    EXPECT_TRUE(game.shown("Music/Switch"));
    EXPECT_FALSE(game.shown("Links/Account"));
}

TEST_F(WalletJourney, ACardsCostTurnsWhiteWhenTheRechargeCoversIt) {
    game.set("energy", 4).boot().tap("LobbyMenu/Start").tap("Stage10");
    EXPECT_NE(gm().TXT_energyPlay->color, Color::white);
    // Long enough for one 60-second recharge. The card stays open meanwhile, so its colour has to
    // change without being reopened.
    game.wait(64);
    EXPECT_EQ(game.savedInt("energy"), 5);
    EXPECT_EQ(gm().TXT_energyPlay->color, Color::white);
}

TEST_F(WalletJourney, OnlyALaterDateIsANewDayAndAnUnreadableOneDoesNotStopThem) {
    game.set("Attend_Date", std::string("12 March")).set("AttendNum_All", 0).boot().wait(0.5F);
    EXPECT_THAT(events(), Contains(HasSubstr("예외발생_DateChange")));
    EXPECT_EQ(game.savedString("Attend_Date"), "2025-03-12");
    // The 11th is earlier and the 12th is the same day, so neither counts. The jump to the 15th
    // counts as one attendance, not three.
    for (const auto& [day, attended] : {std::pair{11, 0}, {12, 0}, {15, 1}, {16, 2}}) {
        game.setDate({2025, 3, day, 0, 0, 1}).wait(3);
        EXPECT_EQ(game.savedInt("AttendNum_All"), attended) << "on day " << day;
    }
}
