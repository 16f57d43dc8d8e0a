/*
 * Holds the flat-plane geometry for aiming, steering and flight, where an object's up axis is its
 * front.
 */
#include "world/heading.h"

#include <cmath>

void flyAlongUp(Object& object, float speed) { object.get<Body>().velocity = Vec2{normalized(object.up())} * speed; }

Quat screenTurn(Quat rotation) { return glm::normalize(Quat{rotation.w, 0, 0, rotation.z}); }

// atan2 measures from the right-hand axis, so 90 is taken off: a target straight to the right
// gives 0 - 90 = -90, which swings up to the right.
Quat aimedAt(Vec3 from, Vec3 to) { return euler(0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x)) - 90); }

void trackToward(Object& turret, Vec3 target, float rate) {
    // At a rate of 20, a frame of 0.02 seconds covers 0.4 of the remaining arc.
    turret.setRotation(slerp(turret.rotation(), aimedAt(turret.position(), target), deltaTime() * rate));
}

Quat steeringGoal(const Object& object, Vec3 target) {
    const Vec3 angles = eulerAngles(object.rotation());
    const Vec3 upHint = object.rotation() * Vec3{angles.x, angles.y, -angles.z};
    return screenTurn(lookRotation(target - object.position(), upHint));
}

void steerToward(Object& object, Vec3 target, float rate) {
    object.setRotation(slerp(object.rotation(), steeringGoal(object, target), deltaTime() * rate));
}

Vec3 withinScreenWidth(Vec3 point) {
    Vec3 viewport = mainCamera().worldToViewport(point);
    viewport.x = std::clamp(viewport.x, 0.05F, 0.95F);
    return {mainCamera().viewportToWorld(viewport).x, point.y, point.z};
}
