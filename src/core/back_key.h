#pragma once

#include "engine/engine.h"

/// The two ways back: the device's back key and the on-screen back button. Each press closes one thing.
class BackKey : public virtual Component {
public:
    // Each is set while its pop-up is open. The back key closes the first that it finds set.
    bool OK_supplyResult = false;
    bool OK_specialSupplyResult = false;
    bool OK_coinAdPopup = false;
    bool OK_shopPopup = false;
    bool OK_EnergyShop = false;
    bool OK_BuffAdPopup = false;
    bool OK_ShopResultPopup = false;
    bool OK_raidSelectPopup = false;
    bool OK_randomBoxMission = false;
    bool OK_CustomSelectPopup = false;
    bool OK_CustomPopup = false;
    bool OK_LanguageMenu = false;
    bool OK_ShopPremiumMenu = false;
    bool OK_ShopTimeDeal = false;
    bool OK_ShopHeroMenu = false;
    bool OK_ShopGrowthPackPopup = false;
    bool OK_DailyRewardMenu = false;
    bool OK_ShopSupplySelect = false;
    bool OK_abilityInfoPopup = false;
    bool OK_ExitGamePopup = false;
    bool OK_ChristmasAttendPopup = false;
    bool OK_EventMissionPopup = false;

    // This one closes only by its own button.
    bool OK_getPlanePopup = false;

    void Check_BackKey();
    /// The on-screen button. The back lock does not stop it.
    void Back_IconBar();
    /// Closes every open pop-up as the back key would.
    void closePopups();

    /// Holds the back lock for as long as the map is shown.
    void BackKey_Lock() { start<&BackKey::BackKey_Lock2>(); }
    /// Hides the back button and locks the key for a moment, so that a double press does not leave the map too.
    void holdBackOnMap();

private:
    Routine BackKey_Lock2();
    void BackBtnDealy();
};
