/*
 * Builds the currency bar on the screen's top edge and the tab bar on its bottom edge, along with
 * the corner buttons. Small helpers make the repeated parts, and the widgets go into the game
 * manager's fields and indexed arrays, through which the rules show, hide and fill them. Tabs are
 * created on one spot and spread out at the end by layOutTabs, so that call has to follow their
 * creation.
 */
#include "core/game_mnger.h"
#include "economy/random_box.h"
#include "scene/kit/kit.h"
#include "scene/screens/lobby/lobby_parts.h"

namespace scene::lobby {
namespace {

/// Child 0 is the amount, child 1 the buy button.
kit::Widget addCurrency(Object& bar, std::string name, Picture picture, int position, std::function<void()> buy) {
    const auto entry = kit::counter(bar, std::move(name), picture, {kit::spread(position, 3, 468) + 4, -76}, 436);
    // The buy button is moved to index 1 because addEnergyMeter finds it, and the amount before
    // it, by position.
    kit::buyButton(entry).onClick(std::move(buy))->setSiblingIndex(1);
    return entry;
}

void addGainEffects(Object& entry, Wallet::GainEffects& effects, Color colour) {
    for (int i = 0; i < std::ssize(effects); ++i) {
        // Stepping by two modulo five gives the places 0, 2, 4, 1, 3, so bursts that follow one
        // another appear apart instead of running from left to right. The height alternates
        // between 14 and -14.
        effects[i] = kit::burst(entry, "Gain", {kit::spread(i * 2 % 5, 5, 70) - 40, i % 2 == 0 ? 14 : -14}, 90, colour);
    }
}

void addEnergyMeter(Object& bar, GameMnger& gm) {
    const auto entry = addCurrency(bar, "Energy", "icons/energy", 0, [&gm] { gm.Go_EnergyShop(); });
    // The count-up swells the font from 100 to 120.
    constexpr float shrink = 0.54F;
    // The font is set large and the label scaled down, so 100 appears as 54 and the peak of 120 as
    // about 65. Dividing the size by the same factor keeps the box as large on screen as before.
    const auto amount = entry.child(0).fontSize(100);
    amount->setLocalScale(shrink);
    amount->size /= shrink;
    gm.TXT_energy = amount;
    gm.TXT_energyTime = kit::label(entry, "Recharge", {-150, -46}, {110, 50}, {38, kit::colors::green});
    gm.OBJ_EnergyFreeIcon = kit::image(entry, "Unlimited", "icons/endless", {4, 0}, {130, 130}).hide();
    // A member's buy button loses its "+". This mark comes after it, and fills the gap.
    kit::icon(*gm.OBJ_EnergyFreeIcon, "icons/premium", Vec2{entry.child(1)->localPosition()} - Vec2{4, 0}, 116);
}

void addMedalCounter(Object& parent, GameMnger& gm) {
    const auto counter = kit::panel(parent, "Medals", {0, 0}, {196, 76}, kit::Pill);
    kit::icon(counter, "icons/medal", {-70, 0}, 84);
    gm.TXT_medal = kit::label(counter, "Amount", {26, 0}, {124, 66}, kit::Small);
    gm.TXT_medal->wrap = false;
}

/// The rules hide a tab's badge by its holder while that tab is open.
kit::Widget addBadgeHolder(Object& tab) { return kit::group(tab, "BadgeHolder", {0, 0}, {180, 170}); }

void addCornerButtons(Object& bottom, GameMnger& gm) {
    gm.OBJ_IconBtn[IconBtn::Back] = kit::iconButton(bottom, "Back", "icons/back", {-580, 120}, {210, 160})
                                        .onClick(gm, &BackKey::Back_IconBar)
                                        .hide();

    // This button and the medal shop's stand on the same spot and both start hidden, so at most
    // one of them should be shown at a time.
    const auto hangar = kit::menuButton(bottom, "HangarShortcut", "icons/hangar", {590, 160}, 176).hide();
    followText(hangar.onClick(gm, &ScreenExits::Go_UpgradeNotLobby).part<Label>(), gm.LocalMng->STR_main[1]);
    gm.OBJ_IconBtn[IconBtn::HangarShortcut] = hangar;
    gm.OBJ_Alarm[Alarm::HangarShortcut] = hangar.child(2);
    // The hint is a child of the badge, so it can be seen just while the badge is shown too.
    kit::bob(kit::image(hangar.child(2), "UpgradeHint", "icons/upgrade", {-65, 90}, {110, 110}), 14, 0.8F).hide();

    const auto medals = kit::menuButton(bottom, "MedalShopButton", "icons/medal", {590, 160}, 176).hide();
    followText(medals.onClick([&gm] { gm.Go_MedalShop(); }).part<Label>(), gm.LocalMng->STR_main[2]);
    gm.OBJ_IconBtn[IconBtn::MedalShop] = medals;
    gm.OBJ_Alarm[Alarm::MedalShop] = medals.child(2);
}

}  // namespace

void buildCurrencyBar(const Layers& layers, GameMnger& gm) {
    // Its origin is the screen's top edge, so the upper half of the plate is out of sight.
    const auto bar = kit::panel(layers.currency, "CurrencyBar", {0, kit::screenSize.y / 2}, {1500, 304}, kit::Bar);
    gm.OBJ_IconGroup = bar;
    addEnergyMeter(bar, gm);
    // Coins and gems open the same shop; energy has a shop of its own.
    const auto coins = addCurrency(bar, "Coins", "icons/coin", 1, [&gm] { gm.Go_ShopFromPopup(); });
    const auto gems = addCurrency(bar, "Gems", "icons/gem", 2, [&gm] { gm.Go_ShopFromPopup(); });
    gm.TXT_coin = coins;
    gm.TXT_gem = gems;
    addGainEffects(coins, gm.OBJ_EffCoinGet, kit::colors::gold);
    addGainEffects(gems, gm.OBJ_EffGemGet, kit::colors::violet);
    // The counter is built under a hidden holder and not on the bar, so TXT_medal can be filled
    // from the start although nothing shows it yet.
    addMedalCounter(layers.screens.add("UntilAModeOpens").hide(), gm);
}

void buildTabBar(const Layers& layers, GameMnger& gm) {
    // The group's origin is the bottom edge. A bar 224 high centred at 104 therefore reaches 8
    // below the screen and leaves no gap.
    const auto bottom = kit::group(layers.bars, "Bottom", {0, -kit::screenSize.y / 2});
    const auto bar = kit::panel(bottom, "TabBar", {0, 104}, {1500, 224}, kit::Bar);
    bar->add<Blocker>();
    gm.OBJ_IconBarMenu = bar;
    // Made before the tabs, the highlight lies behind their icons.
    const auto highlight = kit::group(bar, "Highlight");
    kit::panel(highlight, "Plate", {0, 0}, {340, 300}, kit::TabOn);
    gm.OBJ_IconBtn[IconBtn::Highlight] = highlight;

    const auto addTab = [&](int position, std::string name, Picture picture, std::function<void()> open) {
        // The position is an IconBtn index and not a place on screen; the tab stays at the bar's
        // centre until layOutTabs moves it.
        const auto tab = kit::group(bar, std::move(name), {0, 0}, {260, 220}).onClick(std::move(open));
        kit::icon(tab, picture, {0, 0}, 156);
        gm.OBJ_IconBtn[position] = tab;
        return addBadgeHolder(tab);
    };
    gm.get<RandomBox>().OBJ_MainShopAlarm =
        kit::badge(addTab(IconBtn::Shop, "ShopTab", "icons/shop", [&gm] { gm.Go_Shop(); }));
    const auto hangarBadges = addTab(IconBtn::Hangar, "HangarTab", "icons/hangar", [&gm] { gm.Go_UpgradeMunu(); });
    const auto upgrades = kit::countBadge(hangarBadges);
    // The holder, the badge and its number are stored separately, so the badge can be hidden
    // through its holder without losing its own state.
    gm.OBJ_Alarm[Alarm::HangarTabHolder] = hangarBadges;
    gm.OBJ_Alarm[Alarm::HangarTab] = upgrades;
    gm.TXT_AlarmNum[0] = upgrades;
    addTab(IconBtn::Lobby, "LobbyTab", "icons/home", [&gm] { gm.Go_Lobby(); });
    gm.OBJ_Alarm[Alarm::QuestsTab] =
        kit::badge(addTab(IconBtn::Quests, "QuestsTab", "icons/quest", [&gm] { gm.Go_AbilityMenu(); }));
    gm.OBJ_Alarm[Alarm::MissionsTab] =
        kit::badge(addTab(IconBtn::Missions, "MissionsTab", "icons/mission", [&gm] { gm.Go_DailyMission(); }));

    gm.TXT_IconName = kit::label(bar, "TabCaption", {0, 0}, {316, 84}, {48});
    gm.layOutTabs(IconBtn::Lobby, "");
    addCornerButtons(bottom, gm);
}

}  // namespace scene::lobby
