/*
 * Plays the shop's supply and medal pages through the game driver and checks what the player holds
 * afterwards. The fixture loads the Middle save; a test then edits saved values with set, starts
 * the game with boot and taps its way to a page. The edits have to come before the boot that reads
 * them, and a second boot shows what outlived the running game. Craft count from 1 in buttons and
 * save keys but from 0 in the game's arrays, so Craft5 has its pieces at index 4.
 */
#include <numeric>

#include "support/journey.h"

namespace {

class EconomySupplyJourney : public Journey {
protected:
    void SetUp() override { game.load(Save::Middle); }
    driver::Game& openSupplies() { return game.boot().tap("ShopTab").tap("SupplyTab"); }
    // With planes 2, 4, 6 and 8 in the slots, a draw from the slots may give pieces at indices 1,
    // 3, 5 and 7 and nowhere else.
    driver::Game& fillPlaneSlots() {
        return game.set("fighterSlot1", 2).set("fighterSlot2", 4).set("fighterSlot3", 6).set("fighterSlot4", 8);
    }
    int planePieces() const { return std::reduce(gm().NUM_AirplanePiece.begin(), gm().NUM_AirplanePiece.end()); }
    float secondsToResult() {
        const double start = gameTime();
        game.waitUntil([&] { return gm().OK_supplyResult; });
        return static_cast<float>(gameTime() - start);
    }
};

TEST_F(EconomySupplyJourney, AFiveDrawAsksForFourDifferentCraftBeforeItTakesGems) {
    openSupplies().tap("DroneSupply/Draw5").tap("Drones/Craft5").tap("DroneSupply/Draw5").tap("Drones/Craft5");
    EXPECT_TRUE(game.back().shown("ChanceUpPicker")) << "a craft fills only one slot, and the back key is locked";
    game.tap("Drones/Craft6")
        .tap("DroneSupply/Draw5")
        .tap("Drones/Craft7")
        .tap("DroneSupply/Draw5")
        .tap("Drones/Craft1");
    // Slot4 is opened again to swap Craft1 for Craft8. A piece that still went to Craft1 would be
    // missing from the sum of indices 4 to 7 below.
    game.tap("DroneSupply/Slot4").tap("Drones/Craft8");
    EXPECT_EQ(gm().NUM_gem, 400);

    // The supplies are opened with a fresh boot, so the four picks must come from the save for
    // this draw to start without asking. It costs 400 - 340 = 60 gems and gives five times ten
    // pieces, shared out by chance, hence the check on their sum.
    openSupplies().tap("DroneSupply/Draw5");
    EXPECT_NEAR(secondsToResult(), 4.95, 0.2);
    const auto& pieces = gm().NUM_DronePiece;
    EXPECT_EQ(pieces[4] + pieces[5] + pieces[6] + pieces[7], 50);
    EXPECT_EQ(gm().NUM_gem, 340);
    EXPECT_EQ(game.savedInt("SupplyKey_Drone"), 5);
    EXPECT_EQ(game.savedInt("Mission_SupplyOpneDrone"), 5);
    EXPECT_FALSE(game.tap("SupplyResult/Close").shown("SupplyResult"));
}

TEST_F(EconomySupplyJourney, DrawsMatchTheirOdds) {
    constexpr int units = 4000;
    fillPlaneSlots().seed(7).boot();
    for (const int group : {0, 1}) {
        gm().NUM_AirplanePiece = {};
        for (int unit = 0; unit < units; ++unit) gm().StartShufflePiece(0, group);
        for (int plane = 0; plane < craftCount; ++plane) {
            // In group 0 a plane expects 4000 * 0.125 = 500 draws of ten pieces, give or take 75;
            // in group 1 a plane in a slot expects 1000, give or take 150. For the others odds and
            // tolerance are both 0, so a single stray piece fails the test.
            const double odds = group == 0 ? 0.125 : plane % 2 * 0.25;
            EXPECT_NEAR(gm().NUM_AirplanePiece[plane] / 10.0 / units, odds, odds * 0.15)
                << "group " << group << ", plane " << plane;
        }
    }
}

TEST_F(EconomySupplyJourney, TheFirstDrawIsForTheFirstPlaneAndAFreeOneEarnsNoKey) {
    game.set("Tuto_Supply", 0).set("gem", 12);
    openSupplies().tap("FreePlaneDraw/Free").tap("Skip");
    secondsToResult();
    EXPECT_EQ(game.savedInt("playerPiece1"), 5 + 10);
    EXPECT_EQ(gm().NUM_keyPlane, 0);

    game.back().tap("PlaneSupply/Draw1");
    EXPECT_NEAR(secondsToResult(), 1, 0.15);
    EXPECT_EQ(gm().NUM_keyPlane, 1);
    // The first paid draw used up the 12 gems, so this one has to end in the shop's popup.
    game.back().tap("PlaneSupply/Draw1");
    EXPECT_TRUE(gm().OK_shopPopup);
    EXPECT_EQ(gm().NUM_gem, 0);
}

TEST_F(EconomySupplyJourney, QuittingDuringARevealLosesNothingAndDoublesNothing) {
    fillPlaneSlots();
    openSupplies();
    const int before = planePieces();
    // The five draw above needs about 4.95 seconds to its result, so 2.7 seconds cut the reveal
    // off midway. Pieces and keys must be in the save by then, and the boot must not grant them
    // again.
    game.tap("PlaneSupply/Draw5").wait(2.7F).boot();
    EXPECT_EQ(planePieces(), before + 50);
    EXPECT_EQ(gm().NUM_keyPlane, 5);
}

TEST_F(EconomySupplyJourney, KeysAreExchangedInWholeStepsAndTheirPiecesOutliveAQuit) {
    game.set("SupplyKey_Plane", 37);
    openSupplies().tap("PlaneSupply/Exchange").tap("Planes/Craft5").tap("More").tap("More").tap("More");
    // 37 keys pay for three steps of ten. The 7 left over buy no further step, which is why
    // Confirm is dead for Craft1 and the exchange is gone after the next start.
    EXPECT_EQ(game.text("ExchangeSteps/Keys"), "37/30");
    game.tap("Confirm").tap("Planes/Craft1");
    EXPECT_FALSE(game.interactable("Confirm"));

    openSupplies();
    EXPECT_EQ(gm().NUM_AirplanePiece[4], 9);
    EXPECT_EQ(game.text("PlaneSupply/Keys/Plate/Count"), "7/10");
    EXPECT_FALSE(game.shown("PlaneSupply/Exchange"));
}

TEST_F(EconomySupplyJourney, TheStationSellsEachProductOnceUntilItIsRestocked) {
    game.set("medal", 449).boot().tap("ShopTab").tap("MedalTab");
    for (const char* product : {"ForMedals/Product5", "ForMedals/Product1", "ForCoins/Product6"})
        game.tap(product).tap("Collect");
    game.tap("ForMedals/Product2");
    EXPECT_FALSE(gm().OK_ShopResultPopup) << "99 medals are too few";

    game.boot().tap("ShopTab").tap("MedalTab");
    // Sold products are kept as nine decimal digits, product 1 leftmost: products 1 and 5 give
    // 100010000. Product 6 alone is 000001000, which reads back as 1000.
    EXPECT_EQ(game.savedInt("MedalShop_SoldOut"), 100010000);
    EXPECT_EQ(game.savedInt("MedalShopCoin_SoldOut"), 1000);
    EXPECT_EQ(game.savedInt("playerPiece1"), 5 + 5);
    EXPECT_EQ(game.savedInt("Mission_SpecialSupply"), 1);
    EXPECT_EQ(gm().NUM_coin, 15000);
    EXPECT_FALSE(game.interactable("ForMedals/Product5"));
    EXPECT_TRUE(game.tap("Refresh").interactable("ForMedals/Product5"));
    EXPECT_EQ(gm().NUM_gem, 391);
}

TEST_F(EconomySupplyJourney, TheMissionsShortcutOffersFreeEnergyOnce) {
    game.boot().tap("MissionsTab");
    gm().Go_MedalShopDailyMission();
    game.tap("FreeEnergy").tap("Collect").tap("ForCoins/Product4").tap("Collect").wait(2);
    EXPECT_EQ(gm().NUM_energy, 110);
    gm().Go_MedalShopDailyMission();
    EXPECT_FALSE(game.shown("FreeEnergy"));
}

TEST_F(EconomySupplyJourney, TheMedalPageReturnsToTheModeThatOpenedIt) {
    game.boot().tap("LobbyMenu/Start").tap("ChallengeIcon/Button").tap("MedalShopButton");
    EXPECT_TRUE(game.reachable("Refresh"));
    game.wait(0.5F).back();
    EXPECT_EQ(gm().GS, GameState::ChallengeMenu);
    // The state alone would not show a medal count left behind on the shop page, so its place in
    // the tree is checked too.
    EXPECT_EQ(gm().TXT_medal->object().parent()->parent(), gm().OBJ_ChallengeMenu.get());
}

}  // namespace
