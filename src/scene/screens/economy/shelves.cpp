// How the shop's pages are laid out: a list of shelves.

#include "core/game_mnger.h"
#include "economy/random_box.h"
#include "scene/kit/redraw.h"
#include "scene/screens/economy/wares.h"
#include "services/admob_ad_manager.h"

namespace scene::economy {
namespace {

// The band that shelf() adds above a shelf's contents when it has a heading.
constexpr float headingHeight = 96;

// Lays the active shelves out from the top down and fits the content's height to them. For shelves
// 386 and 1160 high the height is 24 + 386 + 24 + 1160 + 24 = 1618. The first top is 809 - 24 =
// 785, so the centres fall at 592 and -205.
void stackShelves(ScrollView& list) {
    constexpr float gap = 24;
    Object& content = list.content();
    float height = gap;
    for (const auto& each : content.children()) height += each->activeSelf() ? each->size.y + gap : 0;
    // This runs every step, so an unchanged total ends it before anything is moved.
    if (height == content.size.y) return;

    // The scroll position is read before the resize and written back after it, so that a shelf
    // appearing or going does not lose the player's place.
    const float position = list.position();
    content.size.y = height;
    list.setPosition(position);
    float top = height / 2 - gap;
    for (const auto& each : content.children()) {
        if (!each->activeSelf()) continue;
        each->setLocalPosition({0, top - each->size.y / 2, 0});
        top -= each->size.y + gap;
    }
}

// What differs between the gift cards. The two member pointers let one function wire them all:
// claimFree is what the free button calls, and lock names the AdmobAdManager field that receives
// the card's advert lock.
struct GiftLook {
    const char* name;
    const char* picture;
    kit::Skin skin;
    void (FreeRewards::*claimFree)();
    int advert;
    Ref<Object> AdmobAdManager::*lock;
};

// Indexed by FreeRewards::Gift, so the entries must stay in the order of that enum.
constexpr GiftLook giftLooks[] = {
    {"FreeGems", "icons/gems", kit::VioletTile, &FreeRewards::Get_FreeGem, AdKind::FreeGems,
     &AdmobAdManager::OBJ_FreeGemLockBtn},
    {"FreeCoins", "icons/coins", kit::GoldTile, &FreeRewards::Get_FreeCoin, AdKind::FreeCoins,
     &AdmobAdManager::OBJ_FreeCoinLockBtn},
    {"FreePlaneDraw", "icons/supply", kit::GreenTile, &FreeRewards::Get_FreeSupplyPlane, AdKind::FreePlaneSupply,
     &AdmobAdManager::OBJ_FreePlaneLockBtn},
    {"FreeDroneDraw", "icons/supply_drone", kit::Tile, &FreeRewards::Get_FreeSupplyDrone, AdKind::FreeDroneSupply,
     &AdmobAdManager::OBJ_FreeDroneLockBtn},
};

void addGiftCard(Object& parent, FreeRewards::Gift gift, Vec2 at) {
    // Captions for the free buttons start at 2 and those for the advert buttons at 6, each run in
    // gift order. Gift 1, for example, uses texts 3 and 7.
    constexpr int freeCaptions = 2, advertCaptions = 6;
    const GiftLook& look = giftLooks[gift];
    auto& gifts = GM->get<RandomBox>();
    auto& adverts = GM->get<AdmobAdManager>();
    const FreeRewards::Row row = gifts.row(gift);

    const auto card = kit::panel(parent, look.name, at, {680, 290}, look.skin);
    showcase(card, {look.picture}, {-190, 30}, 160);
    kit::label(card, "Amount", {-190, -92}, {240, 70}, {58})
        .text(formatText("X{}", FreeRewards::giftPrizes[gift].amount));

    const auto advert = kit::button(card, "Advert", {130, 36}, {360, 130}, kit::Secondary, "icons/advert").fontSize(48);
    bindText(advert.part<Label>(), GM->LocalMng->TXT_FreeShopReward[advertCaptions + gift]);
    // The advert kind is copied into the handler, while the manager is held by reference. The row
    // is const, so this assignment writes through to storage it refers to.
    row.advertButton = advert.onClick([&adverts, kind = look.advert] { adverts.ShowRewardedAd(kind); });
    adverts.*look.lock = advertLock(advert);
    row.count = kit::label(card, "Count", {130, -66}, {300, 64}, {50, kit::colors::gold});

    // It reaches from -105 to 105 in height and is wider than the advert button and the count, so
    // it covers both while it is shown.
    const auto free = kit::button(card, "Free", {130, 0}, {370, 210}, kit::Confirm).fontSize(72);
    bindText(free.part<Label>(), GM->LocalMng->TXT_FreeShopReward[freeCaptions + gift]);
    row.freeButton = free.onClick(gifts, look.claimFree);
    row.badge = kit::badge(card);
}

}  // namespace

// The list fills the space between top and the fixed bottom. A top of 900 gives a height of 1956
// centred at -78. shelf() later finds the list by child index, so the order in which the page gets
// its children matters.
kit::Widget shopPage(Object& shop, std::string name, float top) {
    constexpr float bottom = -1056;
    const auto page = kit::page(shop, std::move(name));
    kit::divider(page, {0, top}, kit::screenSize.x);
    const auto list = kit::scroll(page, "List", {0, (top + bottom) / 2}, {kit::screenSize.x, top - bottom},
                                  {kit::screenSize.x, 3 * kit::screenSize.y});
    list->add<kit::Redraw>(kit::Redraw::EveryStep, [list] { stackShelves(list.part<ScrollView>()); });
    return page;
}

// Returns the group that the contents go into, not the outer one. A null heading gives a bare
// group. Otherwise the outer group is 96 taller and the inner one sits 48 lower: for a height of
// 290, the outer is 386 and the contents span -193 to 97, with the heading above them.
kit::Widget shelf(Object& page, std::string name, float height, Ref<Label>* heading) {
    Object& content = page.child(ShopScreens::shopList).child(0);
    if (!heading) return kit::group(content, std::move(name), {0, 0}, {shelfWidth, height});

    const auto whole = kit::group(content, "Shelf", {0, 0}, {shelfWidth, height + headingHeight});
    bindText(
        kit::heading(whole, "Heading", {0, height / 2 + 6}, shelfWidth).fontSize(62).tint(Color::white).part<Label>(),
        *heading);
    return kit::group(whole, std::move(name), {0, -headingHeight / 2}, {shelfWidth, height});
}

// Places the given gift and the one after it in the enum, so first must not be the last gift.
void giftShelf(Object& page, FreeRewards::Gift first, Ref<Label>& heading) {
    const auto gifts = shelf(page, "Gifts", 290, &heading);
    for (const int place : {0, 1})
        addGiftCard(gifts, static_cast<FreeRewards::Gift>(first + place), {kit::spread(place, 2, 700), 0});
}

}  // namespace scene::economy
