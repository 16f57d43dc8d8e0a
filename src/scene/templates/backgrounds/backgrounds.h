#pragma once

#include "engine/engine.h"

/// One of the three ground tiles of a campaign background, for a screen that shows where a stage is flown.
Picture backgroundTile(int background, int tile = 0);
