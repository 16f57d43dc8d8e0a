/*
 * Finds the hangar's plane and drone cards by craft number and hands them roster-wide work:
 * loading, upgrade badges, equipping, bonuses and the pop-ups for a new craft. The calls depend on
 * shared numbers: NUM_tempUiPlayer and NUM_tempUiDrone pick the craft on show, NUM_currentPlayer
 * and NUM_currentDrone the equipped ones. OK_dronMenu decides whether the craft on show is a drone
 * or a plane.
 */
#include "hangar/roster.h"

#include "core/game_mnger.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"

PlayerSelect& Roster::planeEntry(int plane) const { return OBJ_PlayerSelectUI.at(plane)->get<PlayerSelect>(); }

PlayerDroneSelect& Roster::droneEntry(int drone) const { return OBJ_DroneSelectUI.at(drone)->get<PlayerDroneSelect>(); }

CraftEntry& Roster::shownEntry() const {
    if (GM->OK_dronMenu) return droneEntry(NUM_tempUiDrone);
    return planeEntry(NUM_tempUiPlayer);
}

void Roster::Player_GetLevel() {
    for (int plane = 0; plane < craftCount; ++plane) planeEntry(plane).PlayerSelectStart();
}

void Roster::Drone_GetLevel() {
    for (int drone = 0; drone < craftCount; ++drone) droneEntry(drone).DroneSelectStart();
}

void Roster::AlarmCheck_Upgrade() {
    // The count is zeroed and the badges hidden before the cards are checked, and the labels are
    // written last, so they show the total for planes and drones together.
    NUM_AlarmUpgrade = 0;
    for (const int badge : {Alarm::HangarTab, Alarm::PlaneUpgrade, Alarm::DroneUpgrade, Alarm::HangarShortcut})
        GM->OBJ_Alarm[badge]->hide();
    for (int plane = 0; plane < craftCount; ++plane) planeEntry(plane).AlarmCheck();
    for (int drone = 0; drone < craftCount; ++drone) droneEntry(drone).AlarmCheck();
    for (const auto& count : GM->TXT_AlarmNum) count->setNumber(NUM_AlarmUpgrade);
}

void Roster::PlayerEquip() {
    planeEntry(NUM_tempUiPlayer).equip();
    // Looked up after equip(), because the index is the equipped plane and not the one on show.
    GM->OBJ_Player = GM->OBJ_AllPlayer[NUM_currentPlayer];
    GM->Vibration_Button();
}

void Roster::DroneEquip() { droneEntry(NUM_tempUiDrone).equip(); }

void Roster::settleGradeBonuses() {
    if (GM->OK_testPlay) return;
    planeEntry(NUM_currentPlayer).applyGradeBonus();
    droneEntry(NUM_currentDrone).applyGradeBonus();
}

void Roster::Go_UpgradeFromPlanePopup() {
    const bool drone = GM->GS == GameState::StarRewardMenu;
    if (drone) {
        GM->OBJ_StarRewardPopup->hide();
        OBJ_GetDronePopup->hide();
    } else {
        OBJ_GetPlanePopup->hide();
    }
    GM->OK_backLock = false;
    GM->OK_getPlanePopup = false;
    // Must be set before shownEntry(), which reads it to choose between the two kinds of craft.
    GM->OK_dronMenu = drone;
    // Opening the hangar shows the equipped craft, so the new one has to be noted first.
    CraftEntry& newcomer = shownEntry();
    GM->Go_UpgradeMunu();
    newcomer.choose();
    GM->OBJ_IconBarMenu->show();
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
}

void Roster::Close_GetPlanePopup() {
    planeEntry(NUM_tempUiPlayer).grant();
    GM->OK_getPlanePopup = false;
    OBJ_GetPlanePopup->hide();
}
