#pragma once

#include "engine/engine.h"

/// The pop-ups and screens behind the lobby's side icons.
class LobbyPopups : public virtual Component {
public:
    Ref<Object> OBJ_DailyRewardMenu;
    Ref<Object> OBJ_WeekAttendPopup;
    Ref<Object> OBJ_WeekAttendIcon;
    Ref<Object> OBJ_TimeRewardPopup;
    Ref<Object> OBJ_RamdomBox;
    Ref<Object> OBJ_RamdomBoxMission;

    /// The badge of the calendar's icon.
    Object& attendanceBadge() const { return OBJ_WeekAttendIcon->child(1); }
    /// Shows the calendar's icon until its last prize is owned.
    void Check_WeekAttend() const;

    void Go_DailyReward() const { Go_DailyReward2(); }
    void Go_WeekAttend() const;
    void Go_TimeReward() const;
    void Go_RandomBox() const;
    void Go_Roulette() const;
    void Go_RandomBoxMission() const;

    /// The bottom banner, once the player is past the first few stages.
    void showBannerUnderPopup() const;

private:
    void Go_DailyReward2() const;
};
