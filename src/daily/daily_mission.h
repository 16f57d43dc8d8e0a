#pragma once

#include "engine/engine.h"

/// The day's ten missions.
class DailyMission final : public Component {
public:
    Ref<Object> OBJ_AdRewardInfoPopup;

    void MissionCheck() {}
};
