#pragma once

#include <span>
#include <string_view>

#include "engine/engine.h"

/// A boss as a level file names it. The level supplies its mover and its group.
struct BossType {
    std::string_view name;
    Template body;
    /// Where its mover starts, in the world.
    Vec3 start{0, 18, 0};
    /// How far the mover then slides down; 0 for a boss that comes in by itself.
    float descent = 0;
    /// The height of its group, the mover's parent, from which some bosses place their escorts.
    float groupHeight = 0;
};

std::span<const BossType> bossRoster();
