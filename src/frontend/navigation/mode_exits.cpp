// Closing the screens beyond the map, and the hangar as it is reached from them.
#include <utility>

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

namespace {

// Puts the map back without Go_Map, so the victory checks, the star reward check and the sliding
// icons do not run again.
void returnToMap(Object& menu) {
    GM->GS = GameState::MapMenu;
    menu.hide();
    GM->On_MapMenu();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
}

// The star rewards close through returnToMap alone, since opening them does not show the medal
// shop's button.
void leaveMode(Object& menu) {
    returnToMap(menu);
    GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();
    GM->holdBackOnMap();
}

void returnToModeMenu(GameState state, Object& menu) {
    GM->GS = state;
    menu.show();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->show();
}

/// The state says where the back key leads from this hangar.
void enterHangarAs(GameState state) {
    // Go_UpgradeMunu writes its own state and returns at once if that state is already set, so the
    // special state has to be written after it.
    GM->Go_UpgradeMunu();
    GM->GS = state;
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
}

// Undoes enterHangarAs but leaves GM->GS alone; the caller, or the screen it opens, sets the
// state.
void putHangarAway() {
    GM->leaveHangar();
    for (const auto& panel : {GM->OBJ_PlayerUpgradeMenu, GM->OBJ_DronUpgradeMenu, GM->OBJ_skillMenu}) panel->hide();
    GM->showCraft(false);
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
}

}  // namespace

void ScreenExits::Close_SpecialMission() {
    GM->OBJ_ChallengeMenu->hide();
    leaveMode(*GM->OBJ_SMissionMenu);
    GM->NUM_gameMode = 0;
}

void ScreenExits::Close_WeeklyBoss() {
    leaveMode(*GM->OBJ_WeeklyBossMenu);
    GM->OK_weeklyBoss = false;
}

void ScreenExits::Close_RaidMenu() {
    leaveMode(*GM->OBJ_RaidMene);
    get<RaidMnger>().Reset_plane();
}

void ScreenExits::Close_StarRewardMenu() { returnToMap(*GM->OBJ_StarRewardPopup); }

void ScreenExits::Close_ChallengeMapSelect() {
    GM->OBJ_ChallengeMapSelect->hide();
    // Go_ChallengeMapSelect hid the challenge menu and the medal shop's button, and this call
    // restores both.
    returnToModeMenu(GameState::ChallengeMenu, *GM->OBJ_ChallengeMenu);
    GM->showShopButtons(true);
    get<ChallengeMode>().Reset_plane();
}

void ScreenExits::Close_SpecialMissionSelect() {
    GM->OBJ_SMissionSelectMenu->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    returnToModeMenu(GameState::SpecialMission, *GM->OBJ_SMissionMenu);
}

void ScreenExits::Close_MedalShop() {
    using enum GameState;
    // The shop's state records which mode opened it, so the way back is read here before
    // returnToModeMenu overwrites it. In the default case the state stays as it is and the medal
    // counter goes to the special missions' menu.
    Object& menu = GM->GS == MedalShop_Weekly ? *GM->OBJ_WeeklyBossMenu
                   : GM->GS == MedalShop      ? *GM->OBJ_ChallengeMenu
                                              : *GM->OBJ_SMissionMenu;
    switch (GM->GS) {
        case MedalShop_Weekly: returnToModeMenu(WeeklyBoss, menu); break;
        case MedalShop_sMission: returnToModeMenu(SpecialMission, menu); break;
        case MedalShop: returnToModeMenu(ChallengeMenu, menu); break;
        default: GM->OBJ_IconBtn[IconBtn::MedalShop]->show();
    }
    GM->moveMedalCounterTo(menu);
    GM->showShopButtons(true);
    GM->OBJ_ShopMenu->hide();
    GM->OBJ_MedalShopMenu->hide();
}

void ScreenExits::Go_UpgradeNotLobby() {
    switch (GM->GS) {
        case GameState::WeeklyBossSelect: return Go_UpgradeMenuFromWeekly();
        case GameState::SpecialMissionSelect: return Go_UpgradeMenuFromMode();
        default: return Go_UpgradeMenuFromMap();
    }
}

void ScreenExits::Go_UpgradeMenuFromMap() {
    if (GM->GS == GameState::MapSelectMenu) {
        // Read back by Back_UpgradeToMap, to return to the map select screen instead of the map.
        GM->OK_fromMapSelect = true;
        GM->OBJ_MapSelectMenu->hide();
    }
    enterHangarAs(GameState::UpgradeMenu_Map);
    GM->OBJ_IconGroup->show();
}

void ScreenExits::Go_UpgradeMenuFromMode() {
    GM->OBJ_SMissionSelectMenu->hide();
    enterHangarAs(GameState::UpgradeMenu_Mode);
}

void ScreenExits::Go_UpgradeMenuFromWeekly() {
    GM->weeklyBoss->OBJ_WeeklyBossSelect->hide();
    enterHangarAs(GameState::UpgradeMenu_Weekly);
}

void ScreenExits::Back_UpgradeToMap() {
    // The flag is read and cleared in one step, so a later visit from the plain map does not
    // return to map select.
    if (std::exchange(GM->OK_fromMapSelect, false)) {
        GM->Go_MapSelect();
        // A current difficulty above Hard is opened as Hard.
        GM->selectDifficulty(std::min<int>(GM->NUM_currentDifficulty, Hard));
    } else {
        GM->Go_Map();
    }
    putHangarAway();
}

void ScreenExits::Close_UpgradeMenuFromMode() {
    putHangarAway();
    GM->GS = GameState::SpecialMissionSelect;
    GM->OBJ_SMissionSelectMenu->show();
    // Relies on NUM_gameMode still holding the chosen mission, because the key of the saved
    // difficulty is built from it.
    GM->selectSavedMissionDifficulty();
}

void ScreenExits::Close_UpgradeMenuFromWeekly() {
    putHangarAway();
    GM->GS = GameState::WeeklyBossSelect;
    GM->weeklyBoss->OBJ_WeeklyBossSelect->show();
}
