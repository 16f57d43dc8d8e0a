#pragma once

#include "engine/objects/object.h"

namespace engine {

/// The canvas in its own units. Screen points use the same units, from the bottom left corner.
inline constexpr Vec2 canvasSize{1440, 2560};

/// Looks along +z with an off-axis perspective. From its rest position it sees x -5.625 to 5.625 and y -8 to 12 of the
/// play plane z = 0. In viewport and screen points, z is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr Vec3 restPosition{0, -3.06F, -20};
    static constexpr float planeDistance = 20;
    static constexpr Vec2 planeSize{11.25F, 20};
    /// How far the middle of the picture lies above the camera's axis, on the play plane.
    static constexpr float planeLift = 5.06F;

    /// A viewport point is (0, 0) at the bottom left and (1, 1) at the top right.
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToScreen(Vec3 world) const { return worldToViewport(world) * Vec3{canvasSize, 1}; }
    Vec3 screenToWorld(Vec3 screen) const { return viewportToWorld(screen / Vec3{canvasSize, 1}); }
};

}  // namespace engine
