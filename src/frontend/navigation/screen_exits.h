#pragma once

#include "engine/engine.h"

/// Closes pop-ups and sub-screens and puts back what they hid. Each works from any state, open or not, so that a
/// shortcut may unwind several in a row. Also the hangar's way in from, and back to, the screens beyond the map.
class ScreenExits : public virtual Component {
public:
    void Close_SupplyShuffle();
    void Close_SpecialSupplyChoice();
    void Close_ShopSupplySelect();
    void Close_CoinAdPopup();
    void Close_ShopPopup();
    void Close_Buff();
    void Close_RandomBoxMission();
    void Close_ShopPremium();
    void Close_ShopHero();
    void Close_ShopGrowthPack();
    void Close_DailyReward();
    void Close_WeekAttend();
    void Close_TimeReward();
    void Close_RandomBox();

    void Close_EvolveInfoMenu();
    void Close_EvolveMenu();

    /// Closes the challenge menu too.
    void Close_SpecialMission();
    void Close_SpecialMissionSelect();
    void Close_ChallengeMapSelect();
    void Close_WeeklyBoss();
    void Close_RaidMenu();
    void Close_StarRewardMenu();
    void Close_MedalShop();

    /// The hangar shortcut.
    void Go_UpgradeNotLobby();
    void Back_UpgradeToMap();
    void Close_UpgradeMenuFromMode();
    void Close_UpgradeMenuFromWeekly();

private:
    void Go_UpgradeMenuFromMap();
    void Go_UpgradeMenuFromMode();
    void Go_UpgradeMenuFromWeekly();
};
