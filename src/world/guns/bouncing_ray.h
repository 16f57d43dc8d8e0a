#pragma once

#include <optional>

#include "engine/engine.h"

/// A ray from a muzzle that is mirrored by what it meets, for at most three legs and 100 units.
class BouncingRay {
public:
    /// Starts `line` anew at `from`; each leg adds its end.
    BouncingRay(const Object& muzzle, Line& line, Vec3 from)
        : origin_(muzzle.position()), direction_(normalized(Vec2{muzzle.up()})), line_(line) {
        line_.points.assign(1, from);
    }

    bool spent() const { return legs_ == 0; }
    /// What the next leg would meet.
    std::optional<engine::RayHit> cast(LayerMask layers) const { return raycast(origin_, direction_, length_, layers); }

    /// Ends the leg at `hit` and turns there. With no hit, the ray runs out to its full length.
    void bounce(const std::optional<engine::RayHit>& hit) {
        line_.points.emplace_back(hit ? hit->point : origin_ + direction_ * length_, 0);
        legs_ = hit ? legs_ - 1 : 0;
        if (!hit) return;
        length_ -= hit->distance;
        direction_ = glm::reflect(direction_, hit->normal);
        // Just clear of the surface, or the next leg would meet it again.
        origin_ = hit->point + hit->normal * 0.001F;
    }

private:
    Vec2 origin_;
    Vec2 direction_;
    Line& line_;
    float length_ = 100;
    int legs_ = 3;
};
