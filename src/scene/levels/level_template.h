#pragma once

#include "engine/engine.h"
#include "scene/levels/level.h"

/// The level object: a wave group for each wave of the current difficulty, the strikes and heal zones on their timers,
/// and the boss group.
Template levelTemplate(Level level);
