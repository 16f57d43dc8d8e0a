/*
 * Serves the raid, the challenges and the weekly boss with one pair of pop-ups. On each call
 * GM->GS decides whose state is read and who receives the pick, and any state other than the two
 * menu states tested here falls to the weekly boss. Opening the plane list first reloads that
 * screen's used marks and then redraws the buttons from them, while drones have no such marks. A
 * pick stores its number in the screen's own field, fills the screen's slot and closes both
 * pop-ups.
 */
#include "modes/picker/craft_picker.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

namespace {

bool pickingForRaid() { return GM->GS == GameState::RaidMenu; }
bool pickingForChallenge() { return GM->GS == GameState::ChallengeMapselect; }

// The number field keeps its value when the slot is empty, so the flag has to decide. An empty
// optional equals no index, and then no button gets a tick, not even that of craft 0.
std::optional<int> pickIf(bool picked, int craft) { return picked ? std::optional(craft) : std::nullopt; }

// Used is hidden on a craft that is not owned, and it replaces the tick: an owned plane that is
// both picked and used shows Used alone and cannot be pressed.
void showPickButton(Object& button, bool owned, bool used, bool picked, int level) {
    button.child(PickButtonPart::Lock).setActive(!owned);
    button.child(PickButtonPart::Used).setActive(owned && used);
    button.child(PickButtonPart::Tick).setActive(picked && !used);
    button.child(PickButtonPart::LevelPlate).child(0).get<Label>().format("Lv{0}", level);
    button.get<Button>().setInteractable(owned && !used);
}

}  // namespace

void CraftPicker::open(Object& popup) {
    // Closing clears the flag as well as hiding both pop-ups, so it has to come before the flag is
    // set.
    Close_SelectMenu();
    GM->OK_raidSelectPopup = true;
    // The weekly boss boosts no craft, so there the list moves down into the room of that panel.
    popup.show().setLocalPosition({0, pickingForRaid() || pickingForChallenge() ? 0 : -200, 0});
}

void CraftPicker::Go_PlaneMenu() {
    open(*OBJ_PlaneMenu);
    OBJ_raidBuffUI->setActive(pickingForRaid());
    OBJ_challengeBuffUI->setActive(pickingForChallenge());
    // RaidPlane_BtnCheck has no branch for the challenges and would draw the weekly boss's marks
    // here.
    if (pickingForChallenge()) return get<ChallengeMode>().ChallengeBtnLock();
    pickingForRaid() ? get<RaidMnger>().RaidPlane_Check() : GM->weeklyBoss->Plane_Check();
    RaidPlane_BtnCheck();
}

void CraftPicker::Go_DroneMenu() {
    open(*OBJ_DroneMenu);
    OBJ_DroneMenu->child(DroneMenuPart::RaidBuff).setActive(pickingForRaid());
    OBJ_DroneMenu->child(DroneMenuPart::ChallengeBuff).setActive(pickingForChallenge());
    raidDrone_BtnCheck();
}

void CraftPicker::Close_SelectMenu() {
    GM->OK_raidSelectPopup = false;
    OBJ_PlaneMenu->hide();
    OBJ_DroneMenu->hide();
}

void CraftPicker::SelectPlane(int plane) {
    GM->AS_click->play();
    if (auto& raid = get<RaidMnger>(); pickingForRaid()) {
        // The argument is evaluated before the call, so the number is already stored when the slot
        // reports the change through onPicksChanged. The drone and weekly boss cases rely on the
        // same order.
        raid.fillPlaneSlot(raid.NUM_raidPlane = plane);
    } else if (auto& challenge = get<ChallengeMode>(); pickingForChallenge()) {
        challenge.pickedPlane() = plane;
        challenge.Select_Plane();
    } else {
        GM->weeklyBoss->fillPlaneSlot(GM->weeklyBoss->NUM_weeklyPlane = plane);
    }
    Close_SelectMenu();
}

void CraftPicker::SelectDrone(int drone) {
    GM->AS_click->play();
    if (auto& raid = get<RaidMnger>(); pickingForRaid()) {
        raid.fillDroneSlot(raid.NUM_raidDrone = drone);
    } else if (auto& challenge = get<ChallengeMode>(); pickingForChallenge()) {
        challenge.fillDroneSlot(challenge.NUM_challengeDrone = drone);
    } else {
        GM->weeklyBoss->fillDroneSlot(GM->weeklyBoss->NUM_weeklyDrone = drone);
    }
    Close_SelectMenu();
}

void CraftPicker::showPlanes(const UsedPlanes& used, std::optional<int> picked) const {
    for (int plane = 0; plane < craftCount; ++plane) {
        showPickButton(*OBJ_plane[plane], GM->planeEntry(plane).owned(), used[plane] != 0, picked == plane,
                       GM->planeEntry(plane).NUM_playerLevel);
    }
}

void CraftPicker::RaidPlane_BtnCheck() const {
    if (const auto& raid = get<RaidMnger>(); pickingForRaid()) {
        showPlanes(raid.OK_usedPlane, pickIf(raid.OK_planeEquip, raid.NUM_raidPlane));
    } else {
        const WeeklyBoss& weekly = *GM->weeklyBoss;
        showPlanes(weekly.OK_usedPlane, pickIf(weekly.OK_planeEquip, weekly.NUM_weeklyPlane));
    }
}

// Passes false for used, so an owned drone stays selectable however often it has been lent.
void CraftPicker::raidDrone_BtnCheck() const {
    const auto& raid = get<RaidMnger>();
    const auto& challenge = get<ChallengeMode>();
    const WeeklyBoss& weekly = *GM->weeklyBoss;
    const auto picked = pickingForRaid()        ? pickIf(raid.OK_droneEquip, raid.NUM_raidDrone)
                        : pickingForChallenge() ? pickIf(challenge.OK_droneEquip, challenge.NUM_challengeDrone)
                                                : pickIf(weekly.OK_droneEquip, weekly.NUM_weeklyDrone);
    for (int drone = 0; drone < craftCount; ++drone) {
        showPickButton(*OBJ_drone[drone], GM->droneEntry(drone).owned(), false, picked == drone,
                       GM->droneEntry(drone).NUM_droneLevel);
    }
}
