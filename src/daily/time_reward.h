#pragma once

#include "engine/engine.h"

/// The rewards for time played today.
class TimeReward final : public Component {
public:
    void Save_PlayTime() {}
};
