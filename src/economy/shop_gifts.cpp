// The seasonal packs, and the reward for a first purchase.

#include "core/game_mnger.h"
#include "economy/prices.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"
#include "services/admob_ad_manager.h"

namespace {

bool firstGiftClaimed() { return Prefs::GetInt("FirstBuyReward") != 0; }
bool hasPaid() { return Prefs::GetInt("PayUser") > 0; }

/// Lays the rewards out in the pop-up, three to a row.
void showRewardRows(std::initializer_list<std::pair<RewardKind, int>> rewards) {
    constexpr int pitch = 250;
    for (int place = 0; const auto& [kind, amount] : rewards) {
        Object& tile = GM->showReward(kind, std::to_string(amount));
        // Columns lie at -250, 0 and 250. The fifth reward has place 4, which gives column 0 and
        // the second row at -250.
        tile.setLocalPosition({(place % 3 - 1) * pitch, place / 3 * -pitch, 0});
        if (kind == RewardKind::Stones) tile.child(RewardTilePart::Detail).hide();
        ++place;
    }
}

// Credits the gems and coins but merely shows the extra item. The caller has to credit that
// itself, since stones and medals go through different calls.
void openHamper(Shop::Hamper hamper, RewardKind extra, const char* boughtKey, Object& offer) {
    GM->GemEarnedCounting(hamper.gems);
    GM->CoinEarnedCounting(hamper.coins);
    Prefs::SetInt(boughtKey, 1);
    showRewardRows({{RewardKind::Gems, hamper.gems}, {RewardKind::Coins, hamper.coins}, {extra, hamper.extra}});
    offer.hide();
}

}  // namespace

void Shop::Buy_ChristmasPack() {
    openHamper(christmasPack, RewardKind::Stones, "Christmas_Pack", *OBJ_ChristmasPackage);
    // The stones that openHamper has shown are credited here.
    GM->creditStones(christmasPack.extra);
    reportSale(Sale::ChristmasPack);
}

void Shop::Buy_NewYearPack() {
    openHamper(newYearPack, RewardKind::Medals, "NewYear_Pack", *OBJ_NewYearPackage);
    GM->MedalEarned(newYearPack.extra);
    reportSale(Sale::NewYearPack);
}

// The icon stays until the gift is claimed, while its marks light up as soon as a purchase is on
// record. It has to be called again after either value changes.
void Shop::showFirstPurchaseIcon() const {
    OBJ_firstBuyIcon->setActive(!firstGiftClaimed());
    for (const auto mark : {FirstBuyIconPart::Glow, FirstBuyIconPart::Badge})
        OBJ_firstBuyIcon->child(mark).setActive(hasPaid());
}

void Shop::Go_FirstBuyReward() {
    GM->AS_click->play();
    GM->OK_ShopResultPopup = true;
    GM->showBuyButtons(false);
    const Object& window = *OBJ_firstBuyReward;
    window.child(FirstBuyPart::Standard).setActive(GM->GameVer != GameVersion::VIP);
    window.child(FirstBuyPart::Vip).setActive(GM->GameVer == GameVersion::VIP);
    window.child(FirstBuyPart::BeforePurchase).setActive(!hasPaid());
    // Claiming needs a purchase on record and a gift not yet taken. Without a purchase the window
    // still opens, with its BeforePurchase part showing.
    window.child(FirstBuyPart::Claim).get<Button>().setInteractable(hasPaid() && !firstGiftClaimed());
    dropIn(*OBJ_firstBuyReward);
}

void Shop::Get_FirstBuyReward() {
    // Keeps a second press from paying the gift again.
    if (firstGiftClaimed()) return;
    GM->GemEarnedCounting(firstPurchaseGift.gems);
    GM->CoinEarnedCounting(firstPurchaseGift.coins);
    GM->Start_EnergyCounting(firstPurchaseGift.energy);
    // The keys are given once for each kind of craft, which is why the pop-up lists 10 plane keys
    // and 10 drone keys.
    for (const CraftKind kind : craftKinds) GM->addSupplyKeys(kind, firstPurchaseGift.keys);
    get<RandomBox>().Check_Alarm();
    GM->creditStones(firstPurchaseGift.stones);
    // Must be saved before showFirstPurchaseIcon, which reads it to decide whether the icon is
    // still wanted.
    Prefs::SetInt("FirstBuyReward", 1);

    showFirstPurchaseIcon();
    GM->Close_ShopResultPopup();
    Get_FirstBuyRewardPopup();
    // Claiming the gift also takes the banner advert away.
    get<AdmobAdManager>().check_RemoveAd = 1;
    get<AdmobAdManager>().HideBanner();
    reportSale(Sale::FirstPurchaseReward);
}

void Shop::Get_FirstBuyRewardPopup() {
    using enum RewardKind;
    const Gift& gift = firstPurchaseGift;
    // These tiles just display what Get_FirstBuyReward has credited, so a change to the gift has
    // to be made in both places. The six of them fill two rows of three.
    showRewardRows({{Gems, gift.gems},
                    {Coins, gift.coins},
                    {Energy, gift.energy},
                    {PlaneKeys, gift.keys},
                    {DroneKeys, gift.keys},
                    {Stones, gift.stones}});
}

void Shop::Go_ShopMenu() {
    // Takes back what Go_FirstBuyReward set up, namely the flag, the window and the hidden buy
    // buttons, before moving on to the gem page.
    GM->OK_ShopResultPopup = false;
    OBJ_firstBuyReward->hide();
    GM->showBuyButtons(true);
    GM->Go_Shop();
    GM->Go_ShopGem();
}
