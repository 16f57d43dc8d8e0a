#pragma once

#include "engine/engine.h"

/// The hangar's plane and drone pages.
class HangarScreens : public virtual Component {
public:
    Ref<Object> OBJ_PlayerUpgradeMenu;
    Ref<Object> OBJ_DronUpgradeMenu;
    Ref<Object> OBJ_skillMenu;
    Ref<Object> OBJ_PlayerUpgradeEff;
    Ref<Object> OBJ_droneUpgradeEff;
    Ref<Label> TXT_playerNeedCoins;
    Ref<Label> TXT_droneNeedCoins;

    void Go_PlayerUpgrade() {}
    void Go_DronUpgrade() {}
};
