#pragma once

#include <string_view>

#include "engine/engine.h"

/// A whole boss, armour and all, as a UI picture fitted into `size`. It is named as in level files: "boss01" to
/// "boss14", "raid" or "mission".
Object& addBossPicture(Object& parent, std::string_view name, Vec2 at, Vec2 size);
