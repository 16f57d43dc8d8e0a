#pragma once

#include "engine/engine.h"

/// Positions in OBJ_IconBtn. Child 0 of each tab is its icon.
struct IconBtn {
    enum { Shop, Hangar, Lobby, Quests, Missions, Highlight, Back, HangarShortcut, MedalShop, Count };
};

/// Positions in OBJ_Alarm, the red badges.
struct Alarm {
    enum {
        HangarTab,
        PlaneUpgrade,
        DroneUpgrade,
        HangarShortcut,  ///< its child 0 is the stage card's hint to upgrade
        HangarTabHolder,
        MissionsTab,
        QuestsTab,
        RandomBox,
        Options,
        Account,
        Challenges,
        SpecialMissions,
        Raid,
        QuestPage,
        AbilityPage,
        Premium,
        TimeReward,
        WeeklyBoss,
        Videos,
        MedalShop,
        Count
    };
};

/// What frames the menus: the currency bar above, the tab bar and the corner buttons below, and their badges.
class LobbyBars : public virtual Component {
public:
    /// The currency bar: energy, coins and gems, each with its buy button as child 1.
    Ref<Object> OBJ_IconGroup;
    Ref<Object> OBJ_IconBarMenu;
    std::array<Ref<Object>, IconBtn::Count> OBJ_IconBtn;
    std::array<Ref<Object>, Alarm::Count> OBJ_Alarm;
    /// The number of affordable upgrades, on the hangar tab and in the hangar.
    std::array<Ref<Label>, 2> TXT_AlarmNum;
    /// The caption under the chosen tab.
    Ref<Label> TXT_IconName;

    /// Widens and raises one of the five tabs.
    void layOutTabs(int chosen, const std::string& caption);
    void showBuyButtons(bool shown);
    /// Those of the coins and the gems only.
    void showShopButtons(bool shown);
};
