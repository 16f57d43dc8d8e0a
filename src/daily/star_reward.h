#pragma once

#include "engine/engine.h"

/// The rewards for collecting stars.
class StarReward final : public Component {
public:
    int NUM_doneStarReward = 0;
    Ref<Object> OBJ_starRewardAlarm;
    Refs<Object> OBJ_starReward;
    Ref<ScrollView> scrollRect;

    void CheckStarReward() {}
};
