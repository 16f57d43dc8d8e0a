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
};
