#pragma once

#include "engine/engine.h"

/// The lucky wheel.
class Roulette_Manager final : public Component {
public:
    void Start_Spin() {}
};
