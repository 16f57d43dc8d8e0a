#include <map>

#include "economy/shop.h"
#include "support/journey.h"

namespace {

using Gains = std::map<std::string, int>;

// One row of the table. The gains are differences from the save, not final values, so a gain of 0
// states that a value must stay as it was: buying "apollo" must leave droneUnlock8 alone.
struct Purchase {
    // The end of the store's product id. It also names the test, so it must be unique and made of
    // letters and digits.
    const char* product;
    // Tapped in order from the lobby; the last tap has to bring up the payment.
    std::vector<const char*> taps;
    /// By how much saved values have grown.
    Gains gains;
    // Zero also makes a claim: after such a purchase the player must not be a member.
    int premiumDays = 0;
};

// Without this, a failing test would print the bytes of the struct. It must stay in the namespace
// of Purchase for the test library to find it.
void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.product; }

// On the first day the packs pay triple.
const Purchase purchases[] = {
    {"gem1", {"ShopTab", "Gems1/Buy"}, {{"gem", 100}, {"Buy_Gem1", 1}}},
    {"gem2", {"ShopTab", "Gems2/Buy"}, {{"gem", 520}}},
    {"gem3", {"ShopTab", "Gems3/Buy"}, {{"gem", 1100}}},
    {"gem4", {"ShopTab", "Gems4/Buy"}, {{"gem", 2800}}},
    {"gem5", {"ShopTab", "Gems5/Buy"}, {{"gem", 6000}}},
    {"gem6", {"ShopTab", "Gems6/Buy"}, {{"gem", 6500}, {"Buy_Gem6", 0}}},
    {"hero1",
     {"PacksIcon", "HeroPack/Buy"},
     {{"gem", 600},
      {"coin", 600000},
      {"playerUnlock8", 2},
      {"droneUnlock8", 2},
      {"currentPlayer", 7},
      {"currentDrone", 7}}},
    {"hero2",
     {"PacksIcon", "HeroPack2/Buy"},
     {{"gem", 600}, {"coin", 600000}, {"playerUnlock7", 2}, {"droneUnlock7", 2}}},
    {"heroS",
     {"PacksIcon", "HeroPackS/Buy"},
     {{"gem", 600},
      {"coin", 400000},
      {"playerUnlock7", 2},
      {"droneUnlock8", 2},
      {"playerGrade8", 1},
      {"droneGrade7", 1}}},
    {"beginner",
     {"ShopTab", "BeginnerOffer/Open", "BeginnerPack/Buy"},
     {{"gem", 300}, {"coin", 300000}, {"playerUnlock6", 2}, {"droneUnlock6", 2}}},
    {"apollo",
     {"HangarTab", "Craft8", "Offer8/Buy"},
     {{"playerUnlock8", 2}, {"droneUnlock8", 0}, {"currentPlayer", 7}}},
    {"volcanus", {"HangarTab", "Craft7", "Offer7/Buy"}, {{"playerUnlock7", 2}}},
    {"minerva", {"HangarTab", "Craft6", "Offer6/Buy"}, {{"playerUnlock6", 2}}},
    {"argos",
     {"HangarTab", "DroneTab", "Craft8", "Offer8/Buy"},
     {{"droneUnlock8", 2}, {"playerUnlock8", 0}, {"currentDrone", 7}}},
    {"cacus", {"HangarTab", "DroneTab", "Craft7", "Offer7/Buy"}, {{"droneUnlock7", 2}}},
    {"ladon", {"HangarTab", "DroneTab", "Craft6", "Offer6/Buy"}, {{"droneUnlock6", 2}}},
    {"special", {"ShopTab", "SpecialPack/Buy"}, {{"gem", 600}, {"coin", 100000}, {"Buy_Limited1", 1}}, 7},
    {"premium7", {"PremiumIcon", "Week/Buy"}, {{"gem", 30}, {"coin", 5000}}, 7},
    {"premium30", {"PremiumIcon", "Month/Buy"}, {{"gem", 500}, {"coin", 0}}, 30},
    {"custom1",
     {"ShopTab", "CustomOffer/Open", "Package1/Choose", "Planes/Craft3", "Package1/Buy"},
     {{"gem", 300}, {"playerPiece3", 50}, {"Custom1_Remaining", 1}}},
    {"custom2",
     {"ShopTab", "CustomOffer/Open", "Package2/Choose", "Drones/Craft6", "Package2/Buy"},
     {{"gem", 800}, {"dronePiece6", 100}}},
    {"custom3",
     {"ShopTab", "CustomOffer/Open", "Package3/Choose", "Drones/Craft1", "Package3/Buy"},
     {{"gem", 2000}, {"dronePiece1", 200}}},
    {"stone1",
     {"ShopTab", "StoneOffer/Open", "Package1/Buy"},
     {{"stone", 10}, {"coin", 10000}, {"Stone1_Remaining", 1}}},
    {"stone2", {"ShopTab", "StoneOffer/Open", "Package2/Buy"}, {{"stone", 35}, {"coin", 50000}}},
    {"stone3", {"ShopTab", "StoneOffer/Open", "Package3/Buy"}, {{"stone", 80}, {"coin", 200000}}},
    {"growthPack", {"GrowthIcon", "Pitch/Buy"}, {{"GrowthPack", 1}}},
    {"timeDeal", {"Gems/Buy", "TimeDeal/Buy"}, {{"gem", 1000}, {"Timedeal", 3}}},
    {"christmasPack",
     {"ShopTab", "ChristmasPack/Buy"},
     {{"gem", 1800}, {"coin", 200000}, {"stone", 10}, {"Christmas_Pack", 1}}},
    {"newYearPack",
     {"ShopTab", "NewYearPack/Buy"},
     {{"gem", 800}, {"coin", 100000}, {"medal", 2000}, {"NewYear_Pack", 1}}},
};

class PurchaseJourney : public Journey, public testing::WithParamInterface<Purchase> {};

// It quits on the step after the payment, before any delayed grant or count-up has run.
TEST_P(PurchaseJourney, IsGrantedEvenIfTheGameQuitsAtOnce) {
    const Purchase& purchase = GetParam();
    game.load(Save::Middle).set("AbilityRank1", 1).boot();
    // The two seasonal cards are shown by hand, so their rows do not depend on the date of the
    // save.
    manager<Shop>().OBJ_ChristmasPackage->show();
    manager<Shop>().OBJ_NewYearPackage->show();
    // The row is constant, so its gains are copied and turned into final values. This has to
    // happen before the purchase: with 400 gems saved, a gain of 100 becomes 500.
    Gains expected = purchase.gains;
    for (auto& [key, value] : expected) value += game.savedInt(key);

    for (const char* name : purchase.taps) game.tap(name);
    // The next line reads the offer, so the test must stop here when the taps did not lead to a
    // payment.
    ASSERT_TRUE(game.phone.store.offer());
    EXPECT_TRUE(game.phone.store.offer()->product.id.ends_with(purchase.product));
    // PayUser turning 1 marks the payment as handled. The restart follows at once, so only what
    // was saved by then can pass.
    game.confirmPurchase().waitUntil([&] { return game.savedInt("PayUser") == 1; }).boot();

    for (const auto& [key, value] : expected) EXPECT_EQ(game.savedInt(key), value) << key;
    // This stops the test on a mismatch, before premiumDay is read for a player who has no
    // membership.
    ASSERT_EQ(gm().OK_PremiumMember, purchase.premiumDays > 0);
    if (gm().OK_PremiumMember) {
        EXPECT_NEAR((gm().premiumDay - now()).totalDays(), purchase.premiumDays, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Economy, PurchaseJourney, testing::ValuesIn(purchases),
                         [](const auto& test) { return test.param.product; });

class EconomyStoreJourney : public Journey {
protected:
    void SetUp() override { game.load(Save::Middle); }
    // Makes a whole purchase, from the button to the collected reward. The wait lets the count-up
    // finish, so the values shown can be compared afterwards. The button must be on screen and the
    // payment must go through.
    driver::Game& buy(std::string_view button) { return game.tap(button).confirmPurchase().tap("Collect").wait(1.5F); }
};

TEST_F(EconomyStoreJourney, OnlyTheFirstGemPackIsDoubledAndItOpensTheFirstPurchaseReward) {
    game.boot().tap("FirstPurchaseIcon");
    EXPECT_FALSE(game.interactable("FirstPurchase/Claim"));
    game.tap("ToShop");
    buy("Gems1/Buy");
    buy("Gems1/Buy");
    // The first pack pays 100 and the second 50. The same card is bought twice, so the doubling is
    // tied to the first purchase and its note has to go.
    EXPECT_EQ(game.savedInt("gem"), 400 + 100 + 50);
    EXPECT_FALSE(game.shown("Gems1/Note"));

    // The restart follows the claim directly, so the whole reward must already be saved. Gems rise
    // by 200 from 550, and coins by 50000 from 25000.
    game.tap("LobbyTab").tap("FirstPurchaseIcon").tap("FirstPurchase/Claim").boot();
    for (const auto& [key, value] : Gains{{"gem", 750},
                                          {"coin", 75000},
                                          {"energy", 300},
                                          {"SupplyKey_Plane", 10},
                                          {"SupplyKey_Drone", 10},
                                          {"stone", 5}}) {
        EXPECT_EQ(game.savedInt(key), value) << key;
    }
    EXPECT_FALSE(game.shown("FirstPurchaseIcon"));
}

TEST_F(EconomyStoreJourney, CancellingGrantsNothingAndLeavesNoLoadingPanel) {
    game.boot().tap("PacksIcon").tap("HeroPackS/Buy").tap("Cancel").wait(1);
    EXPECT_EQ(game.savedInt("PayUser"), 0);
    EXPECT_EQ(game.savedInt("playerUnlock8"), 0);
    // The button has to be reachable and not just shown, since a loading panel left behind would
    // cover it.
    EXPECT_TRUE(game.reachable("HeroPackS/Buy"));
}

TEST_F(EconomyStoreJourney, TheConnectionIsTestedBeforeThePaymentAndNotAfter) {
    game.boot().tap("ShopTab").offline().tap("SpecialPack/Buy");
    EXPECT_TRUE(gm().OK_ConnectErrorPopup);
    // Without a connection no payment may even start, so the player cannot be charged.
    EXPECT_FALSE(game.phone.store.offer());

    // The connection is lost again between the offer and its confirmation. The paid 600 gems must
    // still arrive on top of the 400.
    game.back().offline(false).tap("SpecialPack/Buy").offline();
    game.confirmPurchase().tap("Collect");
    EXPECT_EQ(game.savedInt("gem"), 1000);
    EXPECT_FALSE(game.shown("SpecialPack"));
}

TEST_F(EconomyStoreJourney, CraftAreNotSoldBeforeTheFirstStageIsCleared) {
    // The first stage is marked as not cleared after the pack shop has opened, so the refusal must
    // come from the tap on Buy.
    game.boot().tap("PacksIcon").set("1", 0).tap("HeroPackS/Buy");
    EXPECT_FALSE(game.phone.store.offer());
    EXPECT_TRUE(gm().OBJ_LockMessagePopup->active());
}

TEST_F(EconomyStoreJourney, PackSKeepsAHigherGrade) {
    // Craft 7 is already owned at grade 6, and the pack must not lower it.
    game.set("playerUnlock7", 2).set("playerGrade7", 6).boot().tap("PacksIcon");
    buy("HeroPackS/Buy");
    EXPECT_EQ(game.savedInt("playerGrade7"), 6);
    // The array counts from 0 and the save keys from 1, so index 6 is drone 7.
    EXPECT_EQ(gm().NUM_DroneGrade[6], 4);
    EXPECT_FALSE(gm().OK_ShopHeroMenu);
}

TEST_F(EconomyStoreJourney, PackSIsNotOfferedWhenItWouldGrantNothing) {
    // HeroPackS and HeroPack both contain drone 8, so owning it hides them. HeroPack2 holds the
    // pair numbered 7 and stays. The bonus is checked first, to rule out that the packs have
    // simply expired.
    game.set("droneUnlock8", 2).boot().tap("PacksIcon");
    EXPECT_TRUE(gm().OK_PackageBonus);
    EXPECT_FALSE(game.shown("HeroPackS"));
    EXPECT_FALSE(game.shown("HeroPack"));
    EXPECT_TRUE(game.reachable("HeroPack2/Buy"));
}

TEST_F(EconomyStoreJourney, TheBeginnerOfferShowsItsCardAloneAndThePackShopKeepsItsOwn) {
    game.boot().tap("ShopTab").tap("BeginnerOffer/Open").wait(1.5F);
    EXPECT_TRUE(game.reachable("BeginnerPack/Buy"));
    for (const char* card : {"HeroPackS", "HeroPack", "HeroPack2"}) EXPECT_FALSE(game.shown(card)) << card;
    // The second look, after the beginner card has been closed, shows that the cards hidden for it
    // come back.
    game.back().tap("PacksIcon");
    for (const char* card : {"HeroPackS", "HeroPack", "HeroPack2"}) EXPECT_TRUE(game.shown(card)) << card;
}

TEST_F(EconomyStoreJourney, ThePackBonusEndsAfterSevenDays) {
    // The date is written month first: 5 March, seven days before the test's clock.
    game.set("heroPackTime", std::string("03-05-2025")).boot().tap("PacksIcon");
    EXPECT_FALSE(game.shown("HeroPackS"));
    buy("HeroPack/Buy");
    // The pack pays its plain 200 gems and 200000 coins, a third of the 600 and 600000 in the
    // table above.
    EXPECT_EQ(gm().NUM_gem, 400 + 200);
    EXPECT_EQ(gm().NUM_coin, 25000 + 200000);
}

TEST_F(EconomyStoreJourney, APacksTestFlightEndsInThePackShop) {
    game.boot().tap("PacksIcon").tap("HeroPack2/TestFlight").wait(4);
    ASSERT_EQ(gm().GS, GameState::Gameplay);
    // HeroPack2 flies craft 7, which is 6 when counted from 0. It is lent for the flight, so craft
    // 0 has to be back after the pack shop.
    EXPECT_EQ(gm().NUM_currentPlayer, 6);
    game.back().tap("PauseMenu/Home").tap("GiveUpConfirm/Yes").waitFor("PackShop").back();
    EXPECT_EQ(gm().NUM_currentPlayer, 0);
    EXPECT_TRUE(game.wait(1).reachable("LobbyMenu/Start"));
}

TEST_F(EconomyStoreJourney, PackagesNeedAChoiceAndSellOutAtTheirLimit) {
    // The saved number counts purchases made, as the table's gain of 1 for Custom1_Remaining
    // shows. One of two is used, so a single purchase sells the package out.
    game.set("Custom2_Remaining", 1).boot().tap("ShopTab").tap("CustomOffer/Open");
    // The package cannot be bought until a craft has been chosen for it.
    EXPECT_FALSE(game.interactable("Package2/Buy"));
    EXPECT_EQ(game.text("Package2/Buy/Limit"), "Limited Purchase 1/2");
    game.tap("Package2/Choose").tap("Planes/Craft1");
    buy("Package2/Buy");
    EXPECT_FALSE(game.shown("Package2/Buy"));
    EXPECT_FALSE(game.interactable("Package2/Choose"));
}

TEST_F(EconomyStoreJourney, GrowthMilestonesPayInOrderAndOnlyOnceBought) {
    // Before the growth pack is bought, the tap must pay nothing.
    game.boot().tap("GrowthIcon").tap("Milestone2/Claim").wait(2.5F);
    EXPECT_EQ(game.savedInt("gem"), 400);

    game.tap("Pitch/Buy").confirmPurchase().wait(1);
    // The second milestone stays shut until the first is taken. The loop below therefore claims in
    // rising order, and the five add 700 gems.
    EXPECT_FALSE(game.interactable("Milestone2/Claim"));
    for (int milestone = 1; milestone <= 5; ++milestone)
        game.tap(formatText("Milestone{}/Claim", milestone)).tap("Collect");
    game.boot().tap("GrowthIcon");
    EXPECT_EQ(gm().NUM_gem, 400 + 700);
    EXPECT_FALSE(game.shown("Milestone5/Claim"));
    EXPECT_FALSE(game.interactable("Milestone6/Claim")) << "stage 40 is not cleared";
}

TEST_F(EconomyStoreJourney, TheTimeDealIsOfferedOnceForTwelveHours) {
    // The 99 gems are too few for the coins, so the purchase fails and leaves the 25000 coins
    // unchanged. Closing the shop then brings up the deal.
    game.set("gem", 99).boot().tap("ShopTab").tap("Coins2/Buy").back();
    EXPECT_EQ(gm().NUM_coin, 25000);
    EXPECT_TRUE(game.shown("TimeDeal"));

    // The deal starts at 10:00 and so runs until 22:00. At 21:00 it must survive a restart, and at
    // 22:01 it must close while the game is running.
    game.setDate({2025, 3, 12, 21, 0}).boot();
    EXPECT_TRUE(game.shown("TimeDeal"));
    game.setDate({2025, 3, 12, 22, 1}).wait(1.1F);
    EXPECT_FALSE(game.shown("TimeDeal"));
    EXPECT_FALSE(game.shown("TimeDealIcon"));
    // This button opens the deal while it lasts, as the table's "timeDeal" row relies on. Once
    // expired, it must not come back.
    EXPECT_FALSE(game.tap("Gems/Buy").shown("TimeDeal"));
}

}  // namespace
