/*
 * Switches the hangar between its plane and drone tabs and supplies what both need for drawing a
 * craft. Opening a tab leaves the other one if it was active, sets GM->OK_dronMenu, swaps the
 * menus and then has the equipped craft's entry choose itself. The cards give each tab's widgets
 * common names, so that code for either kind can fill them.
 */
#include "hangar/hangar_screens.h"

#include "core/game_mnger.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"

void HangarScreens::Go_PlayerUpgrade() {
    // The flag still tells which tab was open, so it must be read before the next line clears it.
    if (GM->OK_dronMenu) GM->Back_DroneUpgrade();
    GM->OK_dronMenu = false;
    GM->OBJ_LobbyMenu->hide();
    GM->OBJ_PlayerGroup->show();
    GM->OBJ_DroneAllGroupUI->hide();
    GM->OBJ_PlayerUpgradeMenu->show();
    GM->OBJ_DronUpgradeMenu->hide();
    GM->Off_MapMenu();
    GM->OBJ_droneUpgradeEff->hide();
    // During a test flight the equipped plane is not chosen again, so the choice stays as it was.
    if (!GM->OK_testPlay) GM->planeEntry(GM->NUM_currentPlayer).PlayerChoice();
}

void HangarScreens::Go_DronUpgrade() {
    if (!GM->OK_dronMenu) GM->Back_PlayerUpgrade();
    GM->OK_dronMenu = true;
    GM->OBJ_LobbyMenu->hide();
    // The plane group stays visible on this tab too, next to the drones; the plane tab, by
    // contrast, hides the drone group.
    GM->OBJ_PlayerGroup->show();
    GM->OBJ_DroneAllGroupUI->show();
    GM->OBJ_PlayerUpgradeMenu->hide();
    GM->OBJ_DronUpgradeMenu->show();
    GM->Off_MapMenu();
    GM->OBJ_PlayerUpgradeEff->hide();
    GM->droneEntry(GM->NUM_currentDrone).DroneChoice();
}

Color HangarScreens::gradeColor(int grade) const {
    // The lower bound matters as much as the upper, since a negative grade would index before the
    // array. The first value past the final grade still has a colour of its own.
    return grade >= 0 && grade < std::ssize(Color_AirplaneGrade) ? Color_AirplaneGrade[grade] : Color::white;
}

CraftCard HangarScreens::planeCard() {
    // The card's members are references to this component's own fields, so a card costs little to
    // build but must not outlive the component.
    return {.menu = OBJ_PlayerUpgradeMenu,
            .ownedPanel = OBJ_PlayerUnlockUI,
            .lockPanel = OBJ_PlayerLockUI,
            .selectionFrame = OBJ_PlayerSelectImg,
            .equippedMarker = OBJ_PlayerEquipImg,
            .levelUpEffect = OBJ_PlayerUpgradeEff,
            .maxLevelButton = OBJ_PlayerMaxLevelBtn,
            .evolveButton = OBJ_PlayerEvolveBtn,
            .finalGradeMarker = OBJ_PlayerMaxEvolveBtn,
            .equipButton = BTN_PlayerEquip,
            .name = TXT_playerName,
            .level = TXT_playerLevel,
            .attack = TXT_playerAtk,
            .pieces = TXT_AirplanePieceUI,
            .levelPrice = TXT_playerNeedCoins,
            .buyPrice = TXT_playerBuyNeedGems,
            .unlockMessage = TXT_playerUnlockMessage,
            .pieceBar = slider_playerPiece,
            .rosterPieces = TXT_AirplanePieceIcon};
}

CraftCard HangarScreens::droneCard() {
    return {.menu = OBJ_DronUpgradeMenu,
            .ownedPanel = OBJ_droneUnlockUI,
            .lockPanel = OBJ_droneLockUI,
            .selectionFrame = OBJ_DroneSelectImg,
            .equippedMarker = OBJ_DroneEquipImg,
            .levelUpEffect = OBJ_droneUpgradeEff,
            .maxLevelButton = OBJ_droneMaxLevelBtn,
            .evolveButton = OBJ_droneEvolveBtn,
            .finalGradeMarker = OBJ_droneMaxEvolveBtn,
            .equipButton = BTN_droneEquip,
            .name = TXT_droneName,
            .level = TXT_droneLevel,
            .attack = TXT_droneAtk,
            .pieces = TXT_dronePieceUI,
            .levelPrice = TXT_droneNeedCoins,
            .buyPrice = TXT_droneBuyNeedGems,
            .unlockMessage = TXT_droneUnlockMessage,
            .pieceBar = slider_dronePiece,
            .rosterPieces = TXT_DronePieceIcon};
}

// Having exactly the price is enough: with a price of 100, 100 coins give white and 99 give the
// dark colour.
Color coinPriceColor(int price) { return GM->NUM_coin < price ? Color::bytes(40, 45, 60) : Color::white; }

Color gemPriceColor(int price) { return GM->NUM_gem < price ? Color::bytes(60, 25, 60) : Color::white; }
