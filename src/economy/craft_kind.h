#pragma once

#include "engine/engine.h"
#include "hangar/craft_tables.h"

class CraftEntry;

/// Nearly everything on sale comes once for planes and once for drones.
enum class CraftKind { Plane, Drone };
inline constexpr std::array craftKinds{CraftKind::Plane, CraftKind::Drone};

CraftEntry& craftEntry(CraftKind kind, int craft);
const PerCraft<Picture>& piecePictures(CraftKind kind);
const std::string& craftName(CraftKind kind, int craft);
