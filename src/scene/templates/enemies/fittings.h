#pragma once

#include "scene/templates/enemies/parts.h"
#include "world/waves/switches.h"

/// Shorthand that the equipment of every kind of enemy shares.
namespace equipment {

inline constexpr std::array sides{-1.F, 1.F};

/// One engine on the centre line, or a pair.
inline void engines(Object& self, Vec2 at, float size = 1) {
    parts::exhaust(self, at, size);
    if (at.x != 0) parts::exhaust(self, {-at.x, at.y}, size);
}

/// Carries `early` below a stage number and `late` from it on.
inline void upgradeAt(Object& self, int level, Object& early, Object& late) {
    auto& choice = self.add<SetActiveEnemyWeapon>();
    choice.NUM_level = level;
    choice.OBJ_EasyWeapon = early.hide();
    choice.OBJ_weapon = late.hide();
}

/// The same burst with other ammunition.
inline parts::Burst firing(int kind, parts::Burst burst) {
    burst.kind = kind;
    return burst;
}

}  // namespace equipment
