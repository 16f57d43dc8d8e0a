#pragma once

#include "engine/engine.h"

/// What the day's ten missions have counted so far.
class MissionCounters : public virtual Component {
public:
    int NUM_MissionAttend = 0;
    int NUM_MissionEnemyKill = 0;
    int NUM_MissionSupplyKill = 0;
    int NUM_MissionCoinGet = 0;
    int NUM_MissionUpgrade = 0;
    int NUM_MissionUpgradeDrone = 0;
    int NUM_MissionRoulette = 0;
    int NUM_MissionSpecialSupply = 0;
    int NUM_MissionSupplyOpen = 0;
    int NUM_MissionSupplyOpenDrone = 0;
    std::array<int, 10> NUM_MissionDone{};
};
