#pragma once

#include "engine/engine.h"

/// More than opaque: a particle that fades from this stays solid for most of its life.
inline constexpr Color lastingWhite = Color::white.withAlpha(3);

/// Fire, smoke, sparks and debris, in four sizes from 0 to 3. It plays whenever it is shown, and then hides itself.
Template explosion(int kind);

/// Builds the same on an object: a blast whose fireball is about `radius` units.
void addExplosion(Object& self, float radius);
