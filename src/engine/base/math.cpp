/*
 * Builds rotations from angles or directions, takes them apart again, and does vector steps that
 * stay defined for zero lengths. unitOrZero() returns zero where a division would blow up, and
 * lookRotation() tests for that zero to choose its fallback.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

constexpr float shortestLength = 0.00001F;

template <class Vector>
Vector unitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > shortestLength ? v / length : Vector{0};
}

float positiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding can leave a hair below 0, which would come out as nearly 360.
    if (std::abs(degrees) < 0.0001F) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Quat aboutZ = glm::angleAxis(angles.z, Vec3{0, 0, 1});
    if (angles.x == 0 && angles.y == 0) return aboutZ;
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) * aboutZ;
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // With the order y * x * z, the third column's y is minus the sine of x. Rounding may carry it
    // past 1, where asin gives NaN.
    const float sineX = glm::clamp(-axes[2].y, -1.F, 1.F);
    const float x = positiveDegrees(std::asin(sineX));
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (std::abs(sineX) > 0.999999F) return {x, positiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {x, positiveDegrees(std::atan2(axes[2].x, axes[2].z)), positiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{0}) return {1, 0, 0, 0};
    const Vec3 x = normalized(glm::cross(normalized(up), z));
    // Here `up` is zero or parallel to `forward`, so it gives no sideways axis.
    if (x == Vec3{0}) return glm::rotation(Vec3{0, 0, 1}, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec2 normalized(Vec2 v) { return unitOrZero(v); }
Vec3 normalized(Vec3 v) { return unitOrZero(v); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // From 0 towards 10 by 3 gives 3.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

Vec3 Pose::toLocal(Vec3 world) const {
    Vec3 local = glm::conjugate(rotation) * (world - position);
    // A zero scale flattens the axis and cannot be undone; 0 stands in for a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

}  // namespace engine
