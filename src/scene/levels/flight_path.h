#pragma once

#include <optional>

#include "engine/engine.h"

struct EnemyType;

/// The path of one enemy, in the terms that its mover can fly: a speed, and either a turn or a slide.
struct FlightPath {
    struct Turn {
        enum class Kind { Even, Overshooting, ToAndFro };
        Kind kind;
        /// Anticlockwise.
        float degrees;
        float duration;
        float delay = 0;
    };
    struct Slide {
        /// `Whole` holds the mover for its duration; the other two leave its descent alone.
        enum class Kind { Whole, Sideways, ToAndFro };
        Kind kind;
        Vec2 by;
        float duration;
        float delay = 0;
        Ease ease = Ease::OutQuart;
    };

    Vec2 start{0};
    /// Degrees anticlockwise from straight down.
    float heading = 0;
    float speed = 0;
    /// Seconds after its wave's time.
    float delay = 0;
    std::optional<Turn> turn;
    std::optional<Slide> slide;
    /// It keeps its nose down the screen whatever its heading.
    bool faceDown = false;
    /// It heads for wherever the plane is, in place of `heading`.
    bool aimed = false;

    FlightPath mirrored() const;
    /// Where it is at each step of `step` seconds from its start, for `duration` seconds.
    std::vector<Vec2> trace(float step, float duration) const;
};

/// The unit vector of a heading.
Vec2 headingVector(float heading);

/// What will become of an enemy that nobody shoots. Times are seconds from its start.
struct Forecast {
    bool entersArea = false;
    /// When and where it leaves the play area again, if it does within a minute.
    std::optional<float> leavesAt;
    Vec2 exit{0};
    /// How long it spends where the plane's shots can reach it.
    float exposure = 0;
    /// It fires only between these, while it is on screen and not down among the plane.
    float opensFire = 0;
    float ceasesFire = 0;
};

Forecast forecast(const FlightPath& flight, const EnemyType& enemy);
