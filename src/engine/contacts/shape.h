#pragma once

#include <optional>

#include "engine/contacts/collider.h"

namespace engine {

/// A collider as it lies on the play plane in this step.
struct Shape {
    Vec2 low, high;  ///< bounds of all that it has swept over
    Vec2 centre;
    Vec2 half;   ///< half a box's sides, or the radius twice
    Vec2 up;     ///< a box's unit y axis
    Vec2 sweep;  ///< how far its body has just carried it
    bool round;
    Collider* collider;

    static Shape of(Collider& collider, Vec2 sweep);

    bool boundsMeet(const Shape& other) const {
        return low.y <= other.high.y && other.low.y <= high.y && low.x <= other.high.x && other.low.x <= high.x;
    }
};

struct Overlap {
    Vec2 point{0};
    Vec2 normal{0};  ///< from the first shape to the second
};

/// Whether the two touch now or did anywhere along their sweeps. Point and normal are worked out only for solid pairs.
std::optional<Overlap> overlap(const Shape& a, const Shape& b);

std::optional<RayHit> castRay(const Shape& shape, Vec2 origin, Vec2 unitDirection, float distance);

}  // namespace engine
