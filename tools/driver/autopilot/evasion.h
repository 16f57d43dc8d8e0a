#pragma once

#include <span>

#include "engine/engine.h"

namespace driver {

/// A disc that must not be touched, taken to fly straight on.
struct Threat {
    Vec2 position;
    Vec2 velocity;
    /// With the plane's own radius added.
    float radius;
    /// How much worse than a bullet it is.
    float weight = 1;
};

struct Course {
    Vec2 destination;
    /// 0 on a free course; about 1 for each hit that is moments away.
    float danger;
};

/// In world units a second: a brisk thumb.
inline constexpr float pilotSpeed = 13;

/// Tries a fan of short flights, each followed by standing still, and takes the one that is safest and then nearest to
/// the goal.
Course chooseCourse(Vec2 from, Vec2 goal, std::span<const Threat> threats);

}  // namespace driver
