#pragma once

#include <string>
#include <variant>

#include "engine/engine.h"
#include "world/layers.h"
#include "world/projectiles/kinds.h"

namespace bosses {

/// The drawing order within a boss.
namespace depth {
enum { Under = order::HeavyEnemy, Hull, Core, Hatch, Gun, Part, PartGun, Smoke };
}

enum class Side { Left, Right };

/// From the pixels of a boss's drawings to its own space.
inline Vec3 place(Vec2 pixels) { return Vec3{pixels.x, -pixels.y, 0} / engine::pixelsPerUnit; }

/// Where a gun sits and what it looks like: "bosses/gun_<art>". One with no art fires from an opening of the hull.
struct Mount {
    std::string art;
    Vec2 at{0};
    float size = 1;
};

/// What a gun fires and how. Times are in seconds and angles in degrees from straight down, for a gun on the left; its
/// twin on the right mirrors them. Difficulty lengthens the bursts and shortens the times.
struct Pattern {
    std::variant<bullet::Kind, missile::Kind> shot;
    int burst = 1;
    float spacing = 0.16F;
    float rest = 2;
    float delay = 1;
    /// How much later the twin on the right begins.
    float stagger = 0;
    /// Barrels that fire together, and the angle between two. With no angle they stand in a full ring.
    int ways = 1;
    float spread = 0;
    bool aimed = false;
    float angle = 0;
    /// The gun turns without end at this rate a second, or swings this far to either side.
    float spin = 0;
    float swing = 0;
    /// The gun keeps quiet, and the boss's own routines fire it.
    bool borrowed = false;
};

/// A laser that warns and then holds its beam.
struct Beam {
    float rest = 3;
    float delay = 1.5F;
    bool aimed = false;
    float angle = 0;
};

/// The gun's object carries the EnemyFire of its first barrel, and turns with it.
Object& addGun(Object& parent, const Mount& mount, const Pattern& pattern, Side side, int drawOrder);
Object& addLaser(Object& parent, const Mount& mount, const Beam& beam, Side side);

}  // namespace bosses
