#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "scene/levels/flight_path.h"

/// The edge of the screen over which a wave comes in.
enum class Edge { Top, Left, Right, Bottom };

struct Formation;
struct Motion;

/// How one wave flies, as its line in a level file puts it. What the line leaves out takes its usual value.
struct Choreography {
    const EnemyType* enemy = nullptr;
    const Formation* formation = nullptr;
    const Motion* motion = nullptr;
    Edge from = Edge::Top;
    /// Where along that edge: an x for the top and the bottom, a y for the sides.
    float place = 0;
    int count = 1;
    int columns = 3;
    float speed = 0;
    std::optional<float> gap, angle, depth, turn, radius, width, period, hold;

    std::vector<FlightPath> flights() const;
};

struct Formation {
    struct Member {
        float index, count, columns;
        /// Its distance from the middle of the rank: -1, 0 and 1 for three.
        float offset() const { return index - (count - 1) / 2; }
    };

    std::string_view name;
    /// A member's place in gaps: x across the formation, toward the inner side, and y behind the leader.
    Vec2 (*slot)(Member);
    /// Its members spread over the whole width of the screen, with x from -1 to 1.
    bool spansScreen = false;
};

struct Motion {
    /// One member's way in: `flight` flies straight, and has `runUp` units to go to the edge of the screen.
    struct Approach {
        const Choreography& wave;
        float runUp;
        float behind;
        /// The sign of a turn toward the middle of the screen (from a side: downward), and of a step in x toward it.
        float inwardTurn, inwardX;
    };

    std::string_view name;
    /// The keys that tune it.
    std::vector<std::string_view> keys;
    void (*shape)(FlightPath& flight, const Approach& approach);
    /// It works only from the top or the bottom.
    bool upright = false;
};

std::span<const Formation> formations();
std::span<const Motion> motions();
