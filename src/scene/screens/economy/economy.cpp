/*
 * Assembles the shop, the wheel and the sale pop-ups from the builders in economy.h. The shop's
 * pages come before its tabs, because a tab watches its page to know whether to look chosen.
 * Screens go to the screen layer, while the pop-ups share one group whose depth sets them between
 * the lobby's pop-ups and the other dialogs.
 */
#include "scene/screens/economy/economy.h"

#include "core/game_mnger.h"
#include "economy/random_box.h"
#include "scene/features.h"
#include "scene/kit/redraw.h"

namespace scene::economy {
namespace {

// Dereferences the three page references in gm, so it can run only after the pages are built.
void addShopTabs(Object& shop, GameMnger& gm) {
    const auto addTab = [&](int place, std::string name, Picture picture, Object& page, void (ShopScreens::*open)()) {
        const auto tab =
            kit::tab(shop, std::move(name), {kit::spread(place, 3, 468), 1066}, {456, 104}).onClick(gm, open);
        // Makes room for the picture on the left: the caption moves 44 to the right and gives up
        // 90 of its width.
        tab.child(1).at({44, 0})->size.x -= 90;
        kit::icon(tab, picture, {-166, 0}, 84);
        // The chosen look is read from the page at each step instead of being set by the click, so
        // it also holds when something other than the tab opens the page. The tab's widget is
        // copied, the page is referred to.
        tab->add<kit::Redraw>(kit::Redraw::EveryStep, [tab, &page] { tab.child(0)->setActive(page.activeSelf()); });
        return tab;
    };
    // A tab carries two alarms on the same spot. With a holder for each, one can be switched off
    // without putting out the other.
    const auto heldBadge = [](Object& tab) { return kit::badge(kit::group(tab, "BadgeHolder", {0, -14}, tab.size)); };

    auto& gifts = gm.get<RandomBox>();
    const auto gems = addTab(0, "GemTab", "icons/gems", *gm.OBJ_ShopMenu_Gem, &GameMnger::Go_ShopGem);
    bindText(gems.part<Label>(), gm.LocalMng->TXT_shop[0]);
    gifts.OBJ_ShopAlarm = heldBadge(gems);
    gifts.OBJ_ShopAlarm_medal = heldBadge(gems);

    const auto supplies = addTab(1, "SupplyTab", "icons/supply", *gm.OBJ_ShopMenu_Supply, &GameMnger::Go_ShopSupply);
    bindText(supplies.part<Label>(), gm.LocalMng->TXT_shop[1]);
    gifts.OBJ_SupplyAlarm = heldBadge(supplies);
    gifts.OBJ_SupplyAlarm_medal = heldBadge(supplies);

    // The medal tab has no alarm of its own.
    bindText(addTab(2, "MedalTab", "icons/medal", *gm.OBJ_MedalShopMenu, &GameMnger::Go_MedalShop).part<Label>(),
             "economy.medals");
}

void buildShop(Object& screens, GameMnger& gm) {
    const auto shop = kit::screen(screens, "Shop");
    gm.OBJ_ShopMenu = shop;
    buildGemPage(shop, gm);
    buildSupplyPage(shop, gm);
    buildMedalPage(shop, gm);
    addShopTabs(shop, gm);
}

}  // namespace
}  // namespace scene::economy

void scene::buildEconomy(const Layers& layers, GameMnger& gm) {
    using namespace economy;
    // In front of the lobby's pop-ups, which open some of these, and behind every other dialog.
    Object& popups = layers.dialogs.add("Offers", Vec3{0, 0, 1});

    buildShop(layers.screens, gm);
    // The wheel takes two parents: its screen and the group for its pop-ups.
    buildWheelScreen(layers.screens, popups, gm);
    buildChanceUpPicker(popups, gm);
    buildKeyExchange(popups, gm);
    buildPackages(popups, gm);

    // In the order of their lobby icons.
    buildGrowthPack(popups, gm);
    buildPremium(popups, gm);
    buildPackShop(popups, gm);
    buildFirstPurchase(popups, gm);
    buildTimeDeal(popups, gm);

    // Lower z is nearer, as the group's own z of 1 puts it further back, so -200 brings the reveal
    // in front of the other offers.
    buildSupplyReveal(popups.add("Foremost", Vec3{0, 0, -200}), gm);
}
