#pragma once

#include "engine/engine.h"

/// The corners of the part of the play plane that the screen shows.
inline constexpr Vec2 screenMin{-5.625F, -8};
inline constexpr Vec2 screenMax{5.625F, 12};
