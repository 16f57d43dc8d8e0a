#pragma once

#include "hangar/craft_tables.h"

#include <string>

/// Not zero for each plane that has been flown today. It is saved as one decimal digit a plane, plane 0 the highest.
using UsedPlanes = PerCraft<int>;

int encodeUsedPlanes(const UsedPlanes& marks);
/// Digits beyond the eighth mean nothing, and neither does a negative value.
UsedPlanes decodeUsedPlanes(int value);
/// Adds a plane to a saved set, and gives the set.
UsedPlanes saveUsedPlane(const std::string& key, int plane);
