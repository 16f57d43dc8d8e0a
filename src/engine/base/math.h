#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float pi = 3.14159265358979F;

/// The rotation by these angles in degrees: about z first, then x, then y. A positive z turns anticlockwise on screen.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
/// The inverse of euler(), each angle from 0 up to 360.
Vec3 eulerAngles(Quat rotation);
/// Turns the z axis onto `forward` and the y axis as near to `up` as it goes;
/// the shortest turn when `up` is no help.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// The unit vector along `v`, or zero when `v` is 0.00001 long or less.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
/// Steps from `from` towards `to` by at most `maxStep`, never past it.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

inline float clamp01(float value) { return glm::clamp(value, 0.F, 1.F); }
/// These three keep `t` within 0 to 1.
inline float mix(float from, float to, float t) { return from + (to - from) * clamp01(t); }
inline Vec3 mix(Vec3 from, Vec3 to, float t) { return from + (to - from) * clamp01(t); }
Quat slerp(Quat from, Quat to, float t);

/// Where something is, how it is turned and how large it is.
struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    Vec3 toWorld(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 toLocal(Vec3 world) const;
};

}  // namespace engine
