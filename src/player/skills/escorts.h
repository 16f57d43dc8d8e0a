#pragma once

#include "engine/engine.h"

/// The shield escort.
class PlayerSkill06 final : public Component {
public:
    void HitRocket() {}
};
