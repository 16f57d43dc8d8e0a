/*
 * Turns colliders into flat shapes and answers whether two of them touch or a ray hits one. Box2D
 * serves only for its geometry: shapes and transforms are built for each test and no physics world
 * exists. A shape stands where its step ended and remembers its sweep, from which overlap() works
 * back to earlier positions.
 */
#include "engine/contacts/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

b2Transform placement(const Shape& shape, Vec2 centre) {
    b2Transform transform;
    transform.p = toBox2d(centre);
    // A rotation turns the y axis into (-sin, cos), so the up vector already holds both values: up
    // (-1, 0) is a quarter turn to the left, with cosine 0 and sine 1.
    transform.q.c = shape.up.y;
    transform.q.s = -shape.up.x;
    return transform;
}

b2CircleShape circleOf(const Shape& shape) {
    b2CircleShape circle;
    circle.m_radius = shape.half.x;
    return circle;
}

b2PolygonShape boxOf(const Shape& shape) {
    b2PolygonShape box;
    box.SetAsBox(shape.half.x, shape.half.y);
    // Box2D gives polygons a thin skin by default; without this, boxes would touch slightly before
    // their sides meet.
    box.m_radius = 0;
    return box;
}

/// `a` stands at `centre`. Box2D wants a box before a circle.
std::optional<Overlap> collide(const Shape& a, Vec2 centre, const Shape& b) {
    const b2Transform placeA = placement(a, centre);
    const b2Transform placeB = placement(b, b.centre);
    b2Manifold manifold;
    if (a.round) {
        const auto first = circleOf(a), second = circleOf(b);
        b2CollideCircles(&manifold, &first, placeA, &second, placeB);
    } else if (b.round) {
        const auto box = boxOf(a);
        const auto circle = circleOf(b);
        b2CollidePolygonAndCircle(&manifold, &box, placeA, &circle, placeB);
    } else {
        const auto first = boxOf(a), second = boxOf(b);
        b2CollidePolygons(&manifold, &first, placeA, &second, placeB);
    }
    if (manifold.pointCount == 0) return std::nullopt;
    b2WorldManifold world;
    world.Initialize(&manifold, placeA, a.round ? a.half.x : 0, placeB, b.round ? b.half.x : 0);
    return Overlap{fromBox2d(world.points[0]), fromBox2d(world.normal)};
}

bool holdsCentre(const Shape& box, const Shape& other) {
    // The offset is measured along the box's own axes. For half sides (2, 1), up (0, 1) and an
    // offset of (1.5, -0.5), 0.5 <= 1 and 1.5 <= 2, so the centre is inside.
    const Vec2 apart = other.centre - box.centre;
    return !box.round && std::abs(glm::dot(apart, box.up)) <= box.half.y &&
           std::abs(apart.x * box.up.y - apart.y * box.up.x) <= box.half.x;
}

}  // namespace

Shape Shape::of(Collider& collider, Vec2 sweep) {
    const Pose& pose = collider.object().pose();
    const Vec2 scale = glm::abs(Vec2{pose.scale});
    Shape shape{
        .centre = pose.position, .up = {0, 1}, .sweep = sweep, .round = collider.box == Vec2{0}, .collider = &collider};
    if (collider.offset != Vec2{0}) shape.centre = pose.toWorld({collider.offset, 0});

    Vec2 reach;
    if (shape.round) {
        reach = shape.half = Vec2{collider.radius * std::max(scale.x, scale.y)};
    } else {
        shape.half = collider.box * scale / 2.F;
        // The turned y axis is flattened onto the plane. If it points straight out of it nothing
        // is left, and up stays (0, 1).
        if (const Vec2 up = normalized(Vec2{pose.rotation * Vec3{0, 1, 0}}); up != Vec2{0}) shape.up = up;
        const Vec2 lean = glm::abs(shape.up);
        // These are the half sides of the upright rectangle round the turned box: half (3, 1) with
        // up (-1, 0) gives a reach of (1, 3).
        reach = Vec2{lean.y, lean.x} * shape.half.x + lean * shape.half.y;
    }
    // Centre minus sweep is where the step began: centre 5, sweep 2 and reach 1 give bounds from 2
    // to 6.
    shape.low = glm::min(shape.centre, shape.centre - sweep) - reach;
    shape.high = glm::max(shape.centre, shape.centre - sweep) + reach;
    return shape;
}

std::optional<Overlap> overlap(const Shape& a, const Shape& b) {
    // By far the commonest case: a shot somewhere inside a large area.
    if (!(a.collider->solid && b.collider->solid) && (holdsCentre(a, b) || holdsCentre(b, a))) return Overlap{};
    if (a.round && !b.round) {
        auto found = overlap(b, a);
        if (found) found->normal = -found->normal;
        return found;
    }
    // Samples along the way, so close together that neither can hop over the other.
    constexpr float thinnest = 0.02F;
    constexpr float mostSamples = 64;
    // Only the relative way matters, so b stays at its end position and a alone is moved back.
    const Vec2 way = a.sweep - b.sweep;
    const float stride = std::max(std::min(a.half.x, a.half.y) + std::min(b.half.x, b.half.y), thinnest);
    const int samples = static_cast<int>(std::clamp(std::ceil(glm::length(way) / stride), 1.F, mostSamples));
    // Goes from the earliest sample to the present, so the first contact wins. Two circles of
    // radius 0.25 and a way of 2 give a stride of 0.5 and 4 samples, at 3/4, 2/4, 1/4 and 0 of the
    // way back.
    for (int back = samples - 1; back >= 0; --back) {
        if (auto found = collide(a, a.centre - way * (static_cast<float>(back) / static_cast<float>(samples)), b))
            return found;
    }
    return std::nullopt;
}

std::optional<RayHit> castRay(const Shape& shape, Vec2 origin, Vec2 unitDirection, float distance) {
    const b2RayCastInput ray{toBox2d(origin), toBox2d(origin + unitDirection * distance), 1};
    const b2Transform place = placement(shape, shape.centre);
    b2RayCastOutput hit{};
    if (!(shape.round ? circleOf(shape).RayCast(&hit, ray, place, 0) : boxOf(shape).RayCast(&hit, ray, place, 0))) {
        return std::nullopt;
    }
    // The fraction is a share of the whole ray, so 0.25 of a distance of 8 is 2; this holds only
    // for a direction of length one.
    const float reached = hit.fraction * distance;
    return RayHit{shape.collider, origin + unitDirection * reached, fromBox2d(hit.normal), reached};
}

}  // namespace engine
