/*
 * Builds two pop-ups, one for planes and one for drones, each with a grid of craft buttons and two
 * hidden panels of boosts. References to the parts go into RaidMnger and ChallengeMode, and a
 * press on a craft goes to RaidMnger with its index. The helpers read their texts through the
 * global GM, so it must be set before buildCraftPicker runs.
 */
#include "core/game_mnger.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/raid/raid_mnger.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"

namespace scene {
namespace {

/// Positions in TXT_raid.
struct PickerText {
    // SelectDrone takes the next value, 5. The two boost entries are where runs of gains start,
    // and buildCraftPicker adds small offsets to them.
    enum { OncePerDay = 1, SelectPlane = 4, SelectDrone, RaidBoosts = 8, ChallengeBoosts = 11 };
};

// Makes room for the boosts: a frame 1160 high around 200 ends at -380, and the panel of boosts,
// 540 high around -680, starts at -410.
constexpr float pickerLift = 200;

kit::Popup addPickerPopup(Object& popups, RaidMnger& raid, std::string name, int title) {
    const auto popup = kit::popup(popups, std::move(name), {1350, 1160}).onClose(raid, &CraftPicker::Close_SelectMenu);
    popup.frame().at({0, pickerLift});
    Object& heading = mode::says(popup.title(), GM->LocalMng->TXT_raid[title]);
    // The heading does not move with the frame, so it gets the same lift here.
    heading.setLocalPosition(heading.localPosition() + Vec3{0, pickerLift, 0});
    return popup;
}

kit::Widget addPickButton(Object& frame, std::string_view kind, int craft, const std::string& name) {
    // Buttons of 300 by 430 on this pitch leave gaps of 14 and 20. Four across take 3 * 314 + 300
    // = 1242 of the frame's 1350.
    const kit::Grid grid{.count = craftCount, .columns = 4, .pitch = {314, 450}, .centre = {0, 15}};
    const auto button = kit::panel(frame, formatText("{0}{1}", kind, craft + 1), grid[craft], {300, 430}, kit::Tile);
    // The index counts from 0 and the pictures from 1, so drone 2 shows "drones/drone3".
    const auto picture = kit::icon(button, formatText("{0}s/{0}{1}", kind, craft + 1), {0, 50}, 256);
    followText(kit::label(picture, "Name", {0, -160}, {276, 64}, {46}).part<Label>(), name);
    kit::lockedMark(button);
    const auto used =
        kit::panel(button, "Used", {0, 0}, button->size, kit::Plate).tint(kit::colors::night.withAlpha(0.5F));
    kit::icon(used, "icons/clock", {0, 95}, 120);
    mode::says(kit::label(used, "Note", {0, -15}, {276, 100}, kit::Small), "modes.flown");
    // The tick is a child of the hidden selection frame and so comes and goes with it.
    kit::icon(kit::selectionFrame(button).hide(), "icons/tick", {115, 180}, 100);
    kit::label(kit::panel(button, "Level", {0, -172}, {190, 62}, kit::Pill), "Number", {0, 0}, {170, 60},
               {44, kit::colors::gold});
    return button;
}

/// A panel of the day's boosted craft, each with what it gains.
kit::Widget addBoosts(Object& popup, std::string name, std::span<Ref<Image>> pictures, std::vector<int> gains) {
    // Each slot in pictures is pointed at a new icon that has no picture yet. Gains holds
    // positions in TXT_raid and is read in step with pictures, so it needs at least as many
    // entries.
    auto& texts = *GM->LocalMng;
    const auto panel = kit::panel(popup, std::move(name), {0, -680}, {1350, 540}, kit::Frame).hide();
    mode::says(kit::heading(panel, "Heading", {0, 200}, 1260), texts.TXT_challenge[18]);
    const int count = static_cast<int>(pictures.size());
    for (int i = 0; i < count; ++i) {
        const float x = kit::spread(i, count, 420);
        kit::rays(panel, {x, 20}, 340, kit::colors::gold.withAlpha(0.6F));
        pictures[i] = kit::icon(panel, {}, {x, 20}, 240);
        mode::says(kit::label(panel, "Gain", {x, -170}, {390, 120}, {50, kit::colors::green}),
                   texts.TXT_raid[gains[i]]);
    }
    return panel;
}

}  // namespace

void buildCraftPicker(Object& popups, GameMnger& gm) {
    constexpr int raidBoost = PickerText::RaidBoosts;
    constexpr int boost = PickerText::ChallengeBoosts;
    auto& raid = gm.get<RaidMnger>();
    auto& challenges = gm.get<ChallengeMode>();
    auto& texts = *gm.LocalMng;

    const auto planes = addPickerPopup(popups, raid, "PlanePicker", PickerText::SelectPlane);
    raid.OBJ_PlaneMenu = planes;
    raid.OBJ_raidBuffUI =
        addBoosts(planes, "RaidBoosts", std::span(raid.IMG_buff).first(2), {raidBoost, raidBoost + 1});
    raid.OBJ_challengeBuffUI = addBoosts(planes, "ChallengeBoosts", challenges.IMG_buff, {boost, boost + 1, boost + 2});
    mode::says(kit::label(planes.frame(), "Rule", {0, -495}, {1240, 80}, kit::Caption),
               texts.TXT_raid[PickerText::OncePerDay]);

    const auto drones = addPickerPopup(popups, raid, "DronePicker", PickerText::SelectDrone);
    raid.OBJ_DroneMenu = drones;
    // The parentheses matter: they make two copies of 10, where braces would make a list of 2 and
    // 10.
    addBoosts(drones, "RaidBoosts", std::span(raid.IMG_buff).last(2), std::vector(2, raidBoost + 2));
    addBoosts(drones, "ChallengeBoosts", challenges.IMG_buffDrone, std::vector(3, boost + 3));
    mode::says(kit::label(drones.frame(), "Rule", {0, -495}, {1240, 80}, kit::Caption), "modes.dronesFlyFreely");

    // The index is captured by value, so each button keeps its own, and it matches the button's
    // place in OBJ_plane or OBJ_drone.
    for (int craft = 0; craft < craftCount; ++craft) {
        raid.OBJ_plane[craft] =
            addPickButton(planes.frame(), "plane", craft, texts.STR_playerName[craft]).onClick([&raid, craft] {
                raid.SelectPlane(craft);
            });
        raid.OBJ_drone[craft] =
            addPickButton(drones.frame(), "drone", craft, texts.STR_droneName[craft]).onClick([&raid, craft] {
                raid.SelectDrone(craft);
            });
    }
}

}  // namespace scene
