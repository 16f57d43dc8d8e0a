#pragma once

#include "engine/engine.h"

enum class ScreenEdge { Left, Right };

/// Moves `object` to a side of the screen, at the height and depth of `level`. On a wide screen it stops `reach`
/// world units from the middle.
inline void moveToEdge(Object& object, ScreenEdge edge, const Object& level, float reach = 3.5F) {
    Vec3 point = mainCamera().worldToViewport(level.position());
    point.x = edge == ScreenEdge::Left ? 0 : 1;
    point = mainCamera().viewportToWorld(point);
    point.x = std::clamp(point.x, -reach, reach);
    object.setPosition(point);
}
