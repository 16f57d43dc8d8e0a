#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/content/picture.h"
#include "engine/draw/graphic.h"

namespace engine {

/// A value that each particle draws for itself.
struct Range {
    constexpr Range(float both = 0) : low(both), high(both) {}
    constexpr Range(float from, float to) : low(from), high(to) {}
    float low, high;
};

/// What a Particles component emits. Lengths are in its object's units, angles in degrees from the object's up axis.
struct Emission {
    Picture picture;
    int count = 12;
    /// One burst, or a stream of `count` particles that are born again as they die.
    bool loop = false;
    float delay = 0;
    /// A burst's births are spread over this many seconds.
    float duration = 0;
    Range life{0.5F};
    /// Particles are born within an ellipse of these half axes.
    Vec2 area{0};
    Range angle{0, 360};
    Range speed{1};
    /// Speed decays by this rate a second.
    float drag = 0;
    Vec2 gravity{0};
    /// The width at birth, and the factor that it has reached at death.
    Range size{1};
    float growth = 1;
    /// Degrees a second. A particle that does not spin stands upright, or along its path if `alongPath` is set.
    Range spin{0};
    bool alongPath = false;
    Color from = Color::white;
    Color to = Color::white.withAlpha(0);
    /// The share of its life over which a particle fades in.
    float fadeIn = 0;
    Blend blend = Blend::Additive;
    bool unscaled = false;
};

/// Particles that ride with their object and start again whenever it is shown. Each is a function of its age, worked
/// out only when drawn, so they cost a step nothing and never draw on the game's random source.
class Particles final : public Graphic {
public:
    explicit Particles(const Emission& what, int drawOrder = 0) : Graphic(Kind::Particles), emission(what) {
        order = drawOrder;
    }

    Emission emission;

    /// Starts again.
    void play();
    float age() const;
    std::uint32_t seed() const { return seed_; }

private:
    void onEnable() override { play(); }

    double startedAt_ = 0;
    std::uint32_t seed_ = 0;
};

/// A ribbon through the world positions that its object has lately had, fading and narrowing to its tail.
class Trail final : public Graphic {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    Trail() : Graphic(Kind::Trail) {}

    /// Stretched along the ribbon with its top at the head; with none the ribbon
    /// is plain.
    Picture picture;
    float duration = 0.25F;
    float startWidth = 0.2F;
    float endWidth = 0;

    void clear() { points_.clear(); }
    /// The newest first.
    const std::deque<Point>& points() const { return points_; }

private:
    void onEnable() override { clear(); }
    void onLateUpdate() override;

    std::deque<Point> points_;
};

/// A ribbon through given points.
class Line final : public Graphic {
public:
    Line() : Graphic(Kind::Line) {}

    /// Stretched along each segment with its bottom at the earlier point; with none the ribbon is plain.
    Picture picture;
    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.1F;
    float endWidth = 0.1F;
};

}  // namespace engine
