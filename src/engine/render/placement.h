#pragma once

#include "engine/draw/graphic.h"
#include "engine/objects/camera.h"
#include "engine/objects/object.h"

namespace engine {

/// Where and how an object is drawn: its transform and appearance, together with those of its ancestors.
struct Placement {
    glm::mat3 axes{1};
    Vec3 origin{0};
    float alpha = 1;
    bool grey = false;

    Placement of(const Object& child) const {
        const Appearance& look = child.appearance;
        const Vec3 scale = child.localScale() * look.scale;
        const glm::mat3 turn = glm::mat3_cast(child.localRotation());
        return {axes * glm::mat3(turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z),
                origin + axes * (child.localPosition() + look.offset), alpha * look.alpha, grey || look.grey};
    }

    Vec3 at(Vec2 local) const { return origin + axes[0] * local.x + axes[1] * local.y; }
    Vec2 scale() const { return {glm::length(axes[0]), glm::length(axes[1])}; }
};

/// Maps the world, or the canvas, onto the output's pixels.
class Projection {
public:
    Projection() = default;
    static Projection ofWorld(Vec3 eye, Vec2 output) { return {nullptr, eye, output}; }
    static Projection ofCanvas(const Object& canvas, Vec2 output) { return {&canvas, Vec3{0}, output}; }

    /// Pixels of art in one unit of this space.
    float artDensity() const { return canvas_ ? 1 : pixelsPerUnit; }
    Vec3 fromWorld(Vec3 world) const { return canvas_ ? canvas_->pose().toLocal(world) : world; }
    float distance(Vec3 point) const { return point.z - eye_.z; }
    bool inFront(Vec3 point) const { return canvas_ || distance(point) > nearest; }

    /// Output pixels in one unit at that point's depth.
    float density(Vec3 point) const {
        if (canvas_) return output_.x / canvasSize.x;
        return output_.x / Camera::planeSize.x * Camera::planeDistance / glm::max(distance(point), nearest);
    }

    Vec2 pixel(Vec3 point) const {
        const float lift = canvas_ ? 0 : Camera::planeLift / Camera::planeSize.y;
        return output_ * Vec2{0.5F, 0.5F + lift} + Vec2{point.x - eye_.x, eye_.y - point.y} * density(point);
    }

private:
    static constexpr float nearest = 0.3F;

    Projection(const Object* canvas, Vec3 eye, Vec2 output) : canvas_(canvas), eye_(eye), output_(output) {}

    const Object* canvas_ = nullptr;
    Vec3 eye_{0};
    Vec2 output_{0};
};

}  // namespace engine
