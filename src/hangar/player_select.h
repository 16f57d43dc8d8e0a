#pragma once

#include "engine/engine.h"

/// A plane's entry in the roster.
class PlayerSelect final : public Component {
public:
    int NUM_playerLevel = 0;
    int NUM_playerMaxLevel = 0;
    int NUM_playerUnlock = 0;
    int NUM_unlockDifficult = 0;

    void Unlock_PlaneFree() {}
};
