#pragma once

#include "engine/engine.h"

/// The buff that an advert buys before a mode run.
class Buff final : public Component {
public:
    void Get_Buff() {}
};
