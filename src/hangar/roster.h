#pragma once

#include "engine/engine.h"
#include "hangar/craft_tables.h"

class CraftEntry;
class PlayerDroneSelect;
class PlayerSelect;

/// The player's planes and drones as the rest of the game sees them: which are equipped, and how far each has come.
class Roster : public virtual Component {
public:
    int NUM_currentPlayer = 0, NUM_currentDrone = 0;
    /// The craft on show in the hangar.
    int NUM_tempUiPlayer = 0, NUM_tempUiDrone = 0;
    PerCraft<int> NUM_PlayerLevel{}, NUM_PlayerGrade{}, NUM_AirplanePiece{};
    PerCraft<int> NUM_DroneLevel{}, NUM_DroneGrade{}, NUM_DronePiece{};
    int NUM_AlarmUpgrade = 0;

    PerCraft<Ref<Object>> OBJ_PlayerSelectUI, OBJ_DroneSelectUI;
    PerCraft<Picture> IMG_AirplanePiece, IMG_DronePiece;
    /// Markers outside the hangar for planes 1 to 7, shown until the plane is owned.
    std::array<Ref<Object>, craftCount - 1> OBJ_unlockPlaneIcon;
    Ref<Object> OBJ_GetPlanePopup, OBJ_GetDronePopup;

    PlayerSelect& planeEntry(int plane) const;
    PlayerDroneSelect& droneEntry(int drone) const;
    /// The craft on show on the hangar's current tab.
    CraftEntry& shownEntry() const;

    void Player_GetLevel();
    void Drone_GetLevel();
    void AlarmCheck_Upgrade();
    static int Get_UpgradeCoin(int currentLevel) { return planeLevelPrice(currentLevel); }

    void PlayerEquip();
    void DroneEquip();
    /// Browsing leaves the bonuses of the craft last shown. This puts back those of the equipped ones.
    void settleGradeBonuses();

    void Go_UpgradeFromPlanePopup();
    void Close_GetPlanePopup();
};

/// Children of `OBJ_GetPlanePopup` and `OBJ_GetDronePopup`.
enum class NewCraftPart { Picture = 2, Name };
