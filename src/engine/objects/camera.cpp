/*
 * Converts points between world and viewport by scaling them along the ray through the play plane,
 * with z kept as depth so that the way back is possible.
 */
#include "engine/objects/camera.h"

namespace engine {

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 ray = world - object().position();
    // A point level with the camera has no projection; the middle stands in and avoids dividing by
    // zero.
    if (ray.z == 0) return {0.5F, 0.5F, 0};
    const Vec2 onPlane = Vec2{ray} * (planeDistance / ray.z) - Vec2{0, planeLift};
    return {onPlane / planeSize + 0.5F, ray.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    const Vec2 onPlane = (Vec2{viewport} - 0.5F) * planeSize + Vec2{0, planeLift};
    return object().position() + Vec3{onPlane * (viewport.z / planeDistance), viewport.z};
}

}  // namespace engine
