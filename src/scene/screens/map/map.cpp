/*
 * Assembles the map menu: the scrolling route at the bottom, dark shades along the edges, then the
 * entrances to the other modes and the star column on top. Each part hands its widgets to
 * GameMnger or to a mode's component, through which the rules place, badge and caption them. The
 * locks on the entrances are worked out anew from the campaign's progress when the menu is shown.
 */
#include "core/game_mnger.h"
#include "daily/star_reward.h"
#include "modes/endless/game_mode_infinity.h"
#include "scene/features.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"
#include "scene/screens/map/map_parts.h"

namespace scene {
namespace {

constexpr float entranceSide = 190;

// Handles to what the callers still have to connect: the root goes into a field of the rules, the
// badge can serve as an alarm, and the caption needs its text.
struct ModeEntrance {
    kit::Widget root;
    kit::Widget button;
    kit::Widget badge;
    Label& caption;
};

/// The button's children are, in the order that the rules count on: a hidden halo, the plate that they tint, the badge
/// and the caption. Depth puts them in their drawing order.
ModeEntrance addModeEntrance(Object& menu, std::string name, Picture picture, int gate, std::function<void()> open) {
    const auto root = kit::group(menu, std::move(name));
    const auto button = kit::group(root, "Button", {0, 0}, Vec2{entranceSide}).onClick(std::move(open));
    // A larger depth lies further back: halo 3, plate 2, backing 1, caption 0, badge -1. This
    // leaves the order of the children free for the rules.
    kit::rays(button, {0, 0}, 340, kit::colors::violet).hide()->setLocalPosition({0, 0, 3});
    kit::image(button, "Plate", "map/mode_plate", {0, 0}, button->size)
        .tint(Color::bytes(130, 150, 160))
        ->setLocalPosition({0, 0, 2});
    const auto badge = kit::badge(button);
    badge->setLocalPosition({68, 68, -1});
    const auto caption = kit::label(button, "Caption", {0, -118}, {226, 56}, {40, Color::bytes(130, 150, 160)});
    caption.part<Label>().wrap = false;
    caption.part<Label>().outline = 0;
    // Added after the four children whose order counts, so their indices stay 0 to 3. Depth 1 then
    // puts it behind the caption but in front of the plate.
    const auto backing = kit::panel(button, "Backing", {0, 0}, {250, 60}, kit::Plate).tint(Color::hex(0x070C24, 0.94F));
    backing->setLocalPosition({0, -118, 1});

    const auto icon = kit::icon(button, picture, {0, 4}, 132);
    const auto padlock = kit::image(button, "Padlock", "icons/lock", {62, -48}, {76, 76});
    // The mode opens once progress is past the gate, not on reaching it: with a gate of 10 the
    // icon is still grey at 10 and lit at 11. The padlock follows the same flag, so the two cannot
    // disagree.
    button->add<kit::Redraw>(kit::Redraw::OnShow, [icon, padlock, gate] {
        icon->appearance.grey = GM->NUM_lastClearLevel <= gate;
        padlock->setActive(icon->appearance.grey);
    });
    return {root, button, badge, caption.part<Label>()};
}

void addLeftEntrances(Object& menu, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    // The steps shared by the four entrances. The button keeps its own copy of `open`, which
    // outlives this call, but holds `gm` by reference, so the manager has to outlive the menu.
    const auto add = [&](std::string name, Picture picture, int gate, void (ModeHub::*open)(), int alarm,
                         Ref<Label>& caption) {
        const auto entrance = addModeEntrance(menu, std::move(name), picture, gate, [&gm, open] { (gm.*open)(); });
        gm.OBJ_Alarm[alarm] = entrance.badge;
        bindText(entrance.caption, caption);
        return entrance.root;
    };
    gm.OBJ_raidIcon =
        add("RaidIcon", "icons/raid", ModeGate::Raid, &ModeHub::Go_RaidMenu, Alarm::Raid, texts.TXT_raid[3]);
    // Moves the raid badge ahead of its plate, so this one button has the order halo, badge,
    // plate, caption. Its depth is untouched and it still draws in front. The call has to follow
    // `add`, which fills the alarm's slot.
    gm.OBJ_Alarm[Alarm::Raid]->setSiblingIndex(1);
    gm.OBJ_challengeIcon = add("ChallengeIcon", "icons/challenge", ModeGate::Challenges, &ModeHub::Go_ChallengeMode,
                               Alarm::Challenges, texts.TXT_challenge[19]);
    gm.OBJ_sMissionIcon = add("SpecialMissionIcon", "icons/special", ModeGate::SpecialMissions,
                              &ModeHub::Go_SpecialMission, Alarm::SpecialMissions, texts.TXT_sMission[1]);
    gm.OBJ_WeeklyBossIcon = add("WeeklyBossIcon", "icons/boss", ModeGate::WeeklyBoss, &ModeHub::Go_WeeklyBoss,
                                Alarm::WeeklyBoss, texts.TXT_weeklyBoss[1]);
}

/// It stands on the screen's right edge.
void addStarColumn(Object& menu, GameMnger& gm) {
    const auto column = kit::group(menu, "StarColumn");
    gm.OBJ_colletStarUi = column;
    gm.TXT_stars = kit::counter(kit::group(column, "Total"), "Stars", "icons/star", {-160, 1030}, 270);

    const auto rewards = kit::menuButton(kit::group(column, "Rewards"), "StarRewards", "icons/chest_gold", {-150, 620});
    bindText(rewards.onClick(gm, &ModeHub::Go_StarRewardMenu).part<Label>(), "map.starRewards");
    // Takes the third child of the menu button as the alarm, so this depends on the order in which
    // kit::menuButton adds its children.
    gm.get<StarReward>().OBJ_starRewardAlarm = rewards.child(2);

    // The component is looked up at each press and not while the map is being built.
    const auto endless = addModeEntrance(column, "EndlessIcon", "icons/endless", ModeGate::Endless,
                                         [&gm] { gm.get<GameMode_Infinity>().Go_InfinityMenu(); });
    gm.OBJ_infinityIcon = endless.root.at({-150, 0});
    bindText(endless.caption, gm.LocalMng->TXT_infinity[0]);
}

/// Darkens the edges on which the bars and the entrances stand.
void addEdgeShades(Object& menu) {
    // One picture serves all four edges by being turned. Sizes are given before the turn: {2560,
    // 300} at 90 degrees becomes a strip 300 wide and 2560 high.
    const auto shade = [&](Vec2 at, Vec2 size, float degrees, float alpha) {
        auto& image = kit::image(menu, "Shade", "map/edge_shade", at, size).turned(degrees).part<Image>();
        image.stretch = true;
        image.color.a = alpha;
    };
    shade({0, 1000}, {1440, 300}, 0, 0.8F);
    shade({0, -1130}, {1440, 300}, 180, 1);
    shade({-570, 0}, {2560, 300}, 90, 0.6F);
    shade({570, 0}, {2560, 300}, -90, 0.6F);
}

}  // namespace

// The route is built first so that the shades and entrances come after it in the page. The lock
// pop-ups go to the dialogs layer and are not children of the page.
void buildMap(const Layers& layers, GameMnger& gm) {
    const auto menu = kit::page(layers.screens, "MapMenu");
    gm.OBJ_MapMenu = menu;
    map::buildRoute(menu, gm);
    addEdgeShades(menu);
    addLeftEntrances(menu, gm);
    addStarColumn(menu, gm);
    map::buildLockPopups(layers.dialogs, gm);
}

}  // namespace scene
