/*
 * Visits the places where the player spends or receives something: the shop, the supply boxes, the
 * wheel, the special offers and the premium membership. Each tour starts from the middle save,
 * adjusted where needed, and moves on by taps, so a step depends on the screen that the step
 * before it left open.
 */
#include "driver/gallery/gallery.h"

namespace driver::gallery {

const Tour shopTour("shop", Save::Middle, [](Guide& game) {
    game.set("AbilityRank1", 1).boot().tap("ShopTab");
    game.show("offers").tap("CustomOffer/Open").tap("Package2/Choose");
    game.show("piece-chooser").tap("Drones/Craft3");
    game.show("custom-packages").back().tap("StoneOffer/Open");
    // The product is bought and its reward collected before the picture, so the medal page is seen
    // after a purchase.
    game.show("stone-packages").back().tap("MedalTab").tap("ForMedals/Product1").tap("Collect");
    game.show("medals").tap("ForCoins/Product5").tap("Collect");
    game.show("medals-for-coins").tap("LobbyTab").tap("Gems/Buy");
    game.show("time-deal").back();
    game.show("gems-and-coins");
});

const Tour supplyTour("supply", Save::Middle, [](Guide& game) {
    game.set("SupplyKey_Plane", 32).set("fighterSlot1", 1).set("fighterSlot2", 4).set("fighterSlot3", 7);
    game.boot().tap("ShopTab").tap("SupplyTab");
    game.show("page").tap("PlaneSupply/Draw5");
    // The first tap on Draw5 leads to the chance page. Craft8 is chosen there, and the second tap
    // opens the box.
    game.show("chance-up").tap("Planes/Craft8").tap("PlaneSupply/Draw5");
    // Four moments of one animation. Each settle time counts from the screen before, so they lie
    // 0.8, 1.35, 3.25 and 5.45 after the tap, and a change to one shifts those behind it.
    game.show("box", 0.8F)
        .show("burst", 0.55F)
        .show("dealing", 1.9F)
        .show("five", 2.2F)
        .back()
        .tap("DroneSupply/Draw1");
    game.show("one", 4).back().tap("PlaneSupply/Exchange");
    game.show("exchange").tap("Planes/Craft2").tap("More");
    game.show("exchange-steps");
});

const Tour wheelTour("wheel", Save::Middle, [](Guide& game) {
    game.set("RemainingTime", 5).boot().tap("WheelIcon");
    game.show("first-spin").tap("Chances");
    game.show("chances").tap("ChanceList/Close").tap("RandomBox/Bonus");
    // The waits follow the spin: 4 for the wheel to turn, then as long as it takes until Take
    // exists.
    game.show("mission").back().tap("FreeSpin").wait(4).tap("Collect").tap("Pick").waitFor("Take");
    game.show("box-pick", 0.3F).tap("Take");
});

const Tour offersTour("offers", Save::Middle, [](Guide& game) {
    game.boot().tap("PacksIcon");
    game.show("pack-s").tap("Next");
    game.show("hero-pack").back().tap("GrowthIcon");
    game.show("growth").back().tap("FirstPurchaseIcon");
    game.show("first-purchase").back().tap("PremiumIcon");
    game.show("premium").tap("Week/Buy").confirmPurchase().tap("Collect");
    game.show("premium-member").back();
    // Claiming comes after the premium purchase above, so the first-purchase offer that was only
    // looked at earlier now has a reward to give.
    game.show("lobby", 2).tap("FirstPurchaseIcon").tap("FirstPurchase/Claim");
    game.show("first-purchase-reward").tap("Collect").tap("HangarTab").tap("Craft7");
    game.show("single-craft").tap("LobbyTab").tap("LobbyMenu/Start").tap("Stage36");
    game.show("free-start");
});

const Tour expiryTour("premium", Save::Middle, [](Guide& game) {
    // The time is passed as a std::string, so set receives text and not a pointer to characters.
    // PremiumOn stays 1, which leaves the end of the membership for the game to notice at boot.
    game.set("Premium_day", std::string("2025-03-11 09:00:00 AM")).set("PremiumOn", 1).boot();
    game.show("expired").tap("PremiumEnded/Go");
    game.show("sale");
});

}  // namespace driver::gallery
