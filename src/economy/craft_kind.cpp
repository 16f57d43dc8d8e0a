/*
 * Picks the plane or the drone side of the game manager's data for a kind, so that shared code can
 * serve both without branching itself.
 */
#include "economy/craft_kind.h"

#include "core/game_mnger.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"

CraftEntry& craftEntry(CraftKind kind, int craft) {
    if (kind == CraftKind::Plane) return GM->planeEntry(craft);
    return GM->droneEntry(craft);
}

const PerCraft<Picture>& piecePictures(CraftKind kind) {
    return kind == CraftKind::Plane ? GM->IMG_AirplanePiece : GM->IMG_DronePiece;
}

const std::string& craftName(CraftKind kind, int craft) {
    return (kind == CraftKind::Plane ? GM->LocalMng->STR_playerName : GM->LocalMng->STR_droneName).at(craft);
}
