#pragma once

#include "engine/engine.h"

// Free objects from the pools that all enemies share. The caller places and shows them.

Object& freeBullet(int kind);
Object& freeMissile(int kind);

void showExplosion(int kind, Vec3 at);
/// Fires `count` bullets outward, a whole number of degrees apart, at the speed that each holds.
void fireRing(int kind, int count, Vec3 centre);
