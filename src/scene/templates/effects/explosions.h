#pragma once

#include "engine/engine.h"

/// Fire, smoke, sparks and debris, in four sizes from 0 to 3. It plays whenever it is shown, and then hides itself.
Template explosion(int kind);

/// Builds the same on an object: a blast whose fireball is about `radius` units.
void addExplosion(Object& self, float radius);
