#pragma once

#include "engine/engine.h"

/// The two slots of a screen that lends a plane and a drone for one run.
class CraftSlots {
public:
    bool OK_planeEquip = false;
    bool OK_droneEquip = false;
    /// What fills each slot once its craft is picked, and the picture in it.
    Ref<Object> OBJ_selectPlaneIcon, OBJ_selectDroneIcon;
    Ref<Image> IMG_planeIcon, IMG_droneIcon;

    bool bothPicked() const { return OK_planeEquip && OK_droneEquip; }
    void fillPlaneSlot(int plane);
    void fillDroneSlot(int drone);
    void emptyPlaneSlot();
    void emptyDroneSlot();

protected:
    ~CraftSlots() = default;

    /// Puts the player's own craft aside until WayHome::returnOwnCraft().
    static void lend(int plane, int drone);

private:
    /// The screen's start follows the picks.
    virtual void onPicksChanged() = 0;
};
