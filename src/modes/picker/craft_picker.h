#pragma once

#include "engine/engine.h"
#include "modes/picker/used_planes.h"

#include <optional>

/// The children of a plane's or a drone's button. Child 0 of the level plate is its label.
enum class PickButtonPart { Picture, Lock, Used, Tick, LevelPlate };
/// Children of OBJ_DroneMenu.
enum class DroneMenuPart { RaidBuff = 2, ChallengeBuff };

/// The pop-ups in which the raid, the challenges and the weekly boss have their craft picked. A pick goes to the
/// screen that is open.
class CraftPicker : public Component {
public:
    PerCraft<Ref<Object>> OBJ_plane, OBJ_drone;
    Ref<Object> OBJ_PlaneMenu, OBJ_DroneMenu;
    /// The day's boosted planes, in the plane pop-up.
    Ref<Object> OBJ_raidBuffUI, OBJ_challengeBuffUI;

    void Go_PlaneMenu();
    void Go_DroneMenu();
    void SelectPlane(int plane);
    void SelectDrone(int drone);
    void Close_SelectMenu();

    /// Greys the planes that are locked or used, and ticks the picked one.
    void showPlanes(const UsedPlanes& used, std::optional<int> picked) const;

private:
    void RaidPlane_BtnCheck() const;
    void raidDrone_BtnCheck() const;
    void open(Object& popup);
};
