#pragma once

#include "engine/engine.h"

/// The hidden copies of a hit effect that enemies show in turn.
Refs<Object> makeHitEffectRing(const Template& effect);
