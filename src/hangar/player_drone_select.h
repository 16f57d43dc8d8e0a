#pragma once

#include "engine/engine.h"

/// A drone's entry in the roster.
class PlayerDroneSelect final : public Component {
public:
    int NUM_droneLevel = 0;
};
