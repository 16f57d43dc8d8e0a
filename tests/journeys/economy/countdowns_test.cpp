/*
 * Checks whatever runs on a clock in the economy: gift cool-downs, wheel spins, the membership and
 * its sale. The tests start from a mid-game save with 25000 coins and 400 gems, move the date and
 * often restart, since a countdown has to survive both. The wheel is also tested for odds and for
 * agreement between picture and prize, with a fixed seed so that each run repeats.
 */
#include "driver/flight.h"
#include "economy/random_box.h"
#include "economy/roulette.h"
#include "economy/shop.h"
#include "support/journey.h"

namespace {

class EconomyClockJourney : public Journey {
protected:
    void SetUp() override { game.load(Save::Middle); }
    // The date moves before the boot, so the new session sees the time as having passed while the
    // game was shut.
    driver::Game& restartAfter(double seconds) { return game.setDate(now().addSeconds(seconds)).boot(); }
    // The planted end lies about a day before the test's clock, so the next boot finds the
    // membership run out. The caller has to boot.
    driver::Game& endMembership() {
        return game.set("Premium_day", std::string("2025-03-11 09:00:00 AM")).set("PremiumOn", 1);
    }
};

TEST_F(EconomyClockJourney, AGiftIsFreeOnceThenCostsAdvertsWithACoolDownThatOutlastsARestart) {
    game.boot().tap("ShopTab").tap("FreeGems/Free").tap("Collect").tap("FreeGems/Advert").watchAdvert().tap("Collect");
    // The cool-down lasts 300 seconds. After 200 of them 100 remain, which is why the text starts
    // with "01:".
    restartAfter(200).tap("ShopTab");
    EXPECT_FALSE(game.interactable("FreeGems/Advert"));
    EXPECT_TRUE(game.text("FreeGems/Count").starts_with("01:"));

    // These adverts are never collected, yet their gems must be there after the restart.
    for (int advert = 2; advert <= 3; ++advert) restartAfter(300).tap("ShopTab").tap("FreeGems/Advert").watchAdvert();
    restartAfter(300).tap("ShopTab");
    // One free gift and three adverts at 10 gems each add 40 to the 400.
    EXPECT_EQ(gm().NUM_gem, 440);
    EXPECT_EQ(game.text("FreeGems/Count"), "3/3");
    EXPECT_FALSE(game.interactable("FreeGems/Advert"));
    EXPECT_FALSE(game.shown("FreeGems/Badge"));
}

TEST_F(EconomyClockJourney, EveryGiftsAdvertPaysThatGift) {
    const std::pair<std::string, std::string> gifts[] = {
        {"FreeCoins", "Coin"}, {"FreePlaneDraw", "SupplyP"}, {"FreeDroneDraw", "SupplyD"}};
    for (const auto& [card, key] : gifts) {
        // A saved 1 means that the free gift is used up, so the card asks for an advert.
        game.set("AdWatched_Free" + key, 1).boot().tap("ShopTab").tap(key == "Coin" ? "GemTab" : "SupplyTab");
        // The game quits straight after the advert, so the grant cannot depend on the Collect
        // button. The coins rise by 4000, from 25000 to 29000.
        game.tap(card + "/Advert").watchAdvert().quit();
        EXPECT_EQ(game.savedInt("AdWatched_Free" + key), 2) << card;
    }
    EXPECT_EQ(game.savedInt("coin"), 29000);
    EXPECT_EQ(game.savedInt("Mission_SupplyOpne"), 1);
    EXPECT_EQ(game.savedInt("Mission_SupplyOpneDrone"), 1);
}

TEST_F(EconomyClockJourney, TheFirstSpinIsFreeAndTheNextCoolsDownAcrossARestart) {
    // The back key is pressed in mid-spin and must not keep the result from appearing.
    game.boot().tap("WheelIcon").tap("FreeSpin").back().waitFor("Collect");
    EXPECT_EQ(manager<RandomBox>().roulette->sliceUnderPointer(), 9);
    game.tap("Collect").wait(1.5F);
    EXPECT_EQ(gm().NUM_coin, 29000);
    // A free spin leaves the day's 10 spins untouched; the advert spin below brings them to 9.
    EXPECT_EQ(manager<RandomBox>().NUM_RemainingTime, 10);

    game.tap("RandomBox/Spin").watchAdvert().waitUntil([&] { return game.savedInt("RemainingTime") == 9; });
    // The 290 seconds and the one waited fall short of the 300-second cool-down. Ten more make
    // 301, and the button opens. Picking a box stays locked for as long.
    restartAfter(290).tap("WheelIcon").wait(1);
    EXPECT_FALSE(game.interactable("RandomBox/Spin"));
    EXPECT_FALSE(game.interactable("Pick"));
    EXPECT_TRUE(game.wait(10).interactable("RandomBox/Spin"));
}

TEST_F(EconomyClockJourney, TheWheelStopsOnTheSliceThatItPays) {
    game.seed(3).boot().tap("WheelIcon");
    Roulette& wheel = *manager<RandomBox>().roulette;
    wheel.spinDuration = 1;
    for (int spin = 0; spin < 12; ++spin) {
        int paid = -1;
        wheel.Spin([&paid](const RoulettePieceData& slice) { paid = slice.index; });
        // The callback writes to paid by reference, so the pass may not end before the wheel has
        // stopped.
        game.waitUntil([&] { return paid >= 0; });
        const auto height = [](const auto& view) { return view->child(0).position().y; };
        // The slice whose first child stands highest is the one under the pointer, and its place
        // among its siblings must equal the index paid.
        EXPECT_EQ((*std::ranges::max_element(wheel.pieceParent->children(), {}, height))->siblingIndex(), paid);
    }
}

TEST_F(EconomyClockJourney, SpinsAndBoxPicksMatchTheirOdds) {
    constexpr int tries = 50000;
    game.seed(11).boot().tap("WheelIcon").tap("Chances");
    std::array<double, 12> slices{};
    std::array<double, 6> boxes{};
    for (int i = 0; i < tries; ++i) {
        slices[manager<RandomBox>().roulette->GetRandomIndex()] += 100.0 / tries;
        // The box weights add up to 99, so the shares are scaled to 99 and compare directly with
        // the weights. The slices are counted in percent.
        boxes[RandomBox::Check_RandomReward()] += 99.0 / tries;
    }
    for (std::size_t slice = 0; slice < slices.size(); ++slice) {
        // Slices count from 0 and the rows of the chances table from 1. stoi reads the leading
        // whole number of the text.
        EXPECT_NEAR(slices[slice], std::stoi(game.text(formatText("Row{}/Chance", slice + 1))), 0.5) << slice;
    }
    for (int box = 0; const int weight : {20, 20, 20, 20, 10, 9}) EXPECT_NEAR(boxes[box++], weight, 0.5);
}

TEST_F(EconomyClockJourney, TheLastBoxPickCompletesTheMission) {
    game.set("Randombox_free", 1).set("RemainingTime", 1).boot().tap("WheelIcon").tap("Pick").waitFor("Take");
    // The prize is random, so it is set to number 4 before the game quits without collecting it.
    manager<RandomBox>().NUM_ResultReward = 4;
    game.boot().tap("WheelIcon");
    EXPECT_EQ(gm().NUM_keyPlane, 3) << "a prize that was not collected is settled on quitting";
    EXPECT_FALSE(game.interactable("RandomBox/Spin"));

    game.tap("RandomBox/Bonus");
    // The bonus for ten spins stays locked until the one for five is taken. Together they add 1500
    // coins and 5 gems.
    EXPECT_FALSE(game.interactable("Spins10"));
    game.tap("Spins5").tap("Collect").tap("Spins10").tap("Collect").wait(1.5F);
    EXPECT_EQ(gm().NUM_coin, 26500);
    EXPECT_EQ(gm().NUM_gem, 405);
    EXPECT_FALSE(game.interactable("Spins10"));
}

TEST_F(EconomyClockJourney, AMemberHasOneGiftADayButNoneOnTheLastAndThenSeesTheMembershipEnd) {
    game.set("Premium_day", std::string("2025-03-13 12:03:04 PM")).set("PremiumOn", 1).boot();
    // The clock stands at 10:00 on 12 March, so 12:03:04 the next day is one day, two hours and
    // three minutes away.
    EXPECT_TRUE(gm().premiumTimeLabel().text().starts_with("1days 02:03:0"));
    game.tap("PremiumIcon").tap("Collect").back().tap("PremiumIcon").wait(2);
    // The first visit pays 30 gems. The second visit on the same date adds nothing.
    EXPECT_EQ(gm().NUM_gem, 430);

    // The daily gift is marked as not taken, so what withholds it now is the last day. The clock
    // starts 9 seconds before the end, and the waits of 2 and 9 seconds run past it.
    game.set("Premium_reward", 0)
        .set("Attend_Date", std::string("2025-03-13"))
        .setDate({2025, 3, 13, 12, 2, 55})
        .boot()
        .tap("PremiumIcon")
        .wait(2);
    EXPECT_EQ(gm().NUM_gem, 430);
    EXPECT_TRUE(gm().OBJ_EnergyFreeIcon->activeSelf());
    game.wait(9);
    EXPECT_FALSE(gm().OK_PremiumMember);
    EXPECT_TRUE(game.back().tap("PremiumIcon").shown("PremiumEnded"));
}

TEST_F(EconomyClockJourney, DaysBoughtInTheSaleCountDouble) {
    endMembership().boot().tap("PremiumEnded/Go").tap("Week/Buy").confirmPurchase().wait(0.5F);
    // A week bought in the sale gives 14 days. The tolerance of 0.01 day is about 14 minutes.
    EXPECT_NEAR((gm().premiumDay - now()).totalDays(), 14, 0.01);
    EXPECT_EQ(game.savedInt("PremiumOn"), 1);
    EXPECT_FALSE(manager<Shop>().OBJ_PremiumSaleIcon->activeSelf());
}

TEST_F(EconomyClockJourney, TheSaleRunsOutAlsoAfterAStage) {
    // The value 2 marks a running sale, which is still on at 10:00 and over at 12:01.
    game.set("Premium_day", std::string("2025-03-11 09:00:00 AM"))
        .set("PremiumOn", 2)
        .set("PremiumSale_Time", std::string("2025-03-12 09:00:00 AM"));
    driver::fly(game, {});
    game.wait(2).setDate({2025, 3, 12, 12, 1}).wait(2);
    // The sale passes its end during the stage but is not closed there. The mark falls to 0 only
    // after the return to the menu.
    EXPECT_EQ(game.savedInt("PremiumOn"), 2);
    game.back().tap("PauseMenu/Home").tap("GiveUpConfirm/Yes");
    EXPECT_EQ(game.wait(3).savedInt("PremiumOn"), 0);
}

}  // namespace
