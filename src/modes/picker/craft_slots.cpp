/*
 * Fills and empties a screen's two slots, reporting each change through onPicksChanged, and swaps
 * the lent craft in for the player's own.
 */
#include "modes/picker/craft_slots.h"

#include "core/game_mnger.h"

void CraftSlots::fillPlaneSlot(int plane) {
    // Set before onPicksChanged, where the screens ask bothPicked().
    OK_planeEquip = true;
    IMG_planeIcon->picture = GM->IMG_AirplanePiece.at(plane);
    OBJ_selectPlaneIcon->reshow();
    onPicksChanged();
}

void CraftSlots::fillDroneSlot(int drone) {
    OK_droneEquip = true;
    IMG_droneIcon->picture = GM->IMG_DronePiece.at(drone);
    OBJ_selectDroneIcon->reshow();
    onPicksChanged();
}

void CraftSlots::emptyPlaneSlot() {
    OK_planeEquip = false;
    OBJ_selectPlaneIcon->hide();
    onPicksChanged();
}

void CraftSlots::emptyDroneSlot() {
    OK_droneEquip = false;
    OBJ_selectDroneIcon->hide();
    onPicksChanged();
}

void CraftSlots::lend(int plane, int drone) {
    // With own plane 2 and lent plane 5, NUM_currentPlayer becomes 5 and NUM_testPlayer keeps 2.
    GM->NUM_testPlayer = std::exchange(GM->NUM_currentPlayer, plane);
    GM->NUM_testDrone = std::exchange(GM->NUM_currentDrone, drone);
    GM->OBJ_Player = GM->OBJ_AllPlayer.at(plane);
}
