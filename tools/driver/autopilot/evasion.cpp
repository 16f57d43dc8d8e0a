/*
 * Chooses where to fly next by pricing a handful of short straight flights. Each candidate is
 * clamped to the airspace, then the danger of every threat is summed over two legs: the flight
 * itself, and standing at its end until the foresight runs out. That danger is weighed against the
 * distance left to the goal, and the cheapest candidate wins.
 */
#include "driver/autopilot/evasion.h"

namespace driver {
namespace {

constexpr float foresight = 0.8F;
constexpr float safetyGap = 0.3F;
constexpr Vec2 airspaceMin{-5, -7.3F}, airspaceMax{5, 10};

/// The danger of the closest approach while the plane flies straight from `start` to `end` seconds from now.
float dangerOfLeg(const Threat& threat, Vec2 position, Vec2 velocity, float start, float end) {
    const Vec2 offset = threat.position + threat.velocity * start - position;
    const Vec2 closing = threat.velocity - velocity;
    // The moment of closest approach, kept within the leg. The small term avoids a division by
    // zero when threat and plane move alike. The clamp needs `end` at or after `start`: from
    // inside the airspace the longest flight, 3.2 units, takes 0.25 seconds of the 0.8.
    const float when = std::clamp(-dot(offset, closing) / (dot(closing, closing) + 1e-4F), 0.F, end - start);
    const Vec2 nearest = offset + closing * when;
    const float reach = threat.radius + safetyGap;
    if (dot(nearest, nearest) >= reach * reach) return 0;

    const float gap = length(nearest) - threat.radius;
    // An overlap of 0.2 gives 1.2, while a near miss at 0.15 gives 0.3 * 0.5 = 0.15, so any touch
    // outranks any near miss.
    const float severity = gap < 0 ? 1 - gap : 0.3F * (1 - gap / safetyGap);
    // Later danger counts for less, as there is still time to dodge: all of it now, 0.6 of it at
    // 0.4 seconds, 0.2 at 0.8.
    return threat.weight * severity * (1 - 0.8F * (start + when) / foresight);
}

float dangerOfFlight(Vec2 from, Vec2 to, std::span<const Threat> threats) {
    const float arrival = distance(from, to) / pilotSpeed;
    const Vec2 velocity = normalized(to - from) * pilotSpeed;
    float danger = 0;
    for (const Threat& threat : threats) {
        danger += dangerOfLeg(threat, from, velocity, 0, arrival) + dangerOfLeg(threat, to, {0, 0}, arrival, foresight);
    }
    return danger;
}

}  // namespace

Course chooseCourse(Vec2 from, Vec2 goal, std::span<const Threat> threats) {
    Course best{from, 0};
    float leastCost = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 shift) {
        const Vec2 to = glm::clamp(from + shift, airspaceMin, airspaceMax);
        const float danger = dangerOfFlight(from, to, threats);
        const Vec2 miss = abs(goal - to);
        // A danger of 0.1 costs as much as 2.5 units of sideways miss. Height matters less than
        // being in the right column.
        const float cost = 25 * danger + miss.x + 0.6F * miss.y;
        if (cost < leastCost) std::tie(leastCost, best) = std::pair{cost, Course{to, danger}};
    };

    consider(normalized(goal - from) * std::min(distance(from, goal), 3.F));
    // A free way towards the goal is taken at once, without pricing the rest.
    if (best.danger == 0) return best;

    consider({0, 0});
    constexpr float diagonal = 0.707F;
    for (const Vec2 direction : {Vec2{1, 0}, Vec2{0, 1}, Vec2{diagonal, diagonal}, Vec2{diagonal, -diagonal}}) {
        // Negative reaches cover the opposite directions, so four directions give eight ways to
        // go.
        for (const float reach : {-3.2F, -1.5F, -0.6F, 0.6F, 1.5F, 3.2F}) consider(direction * reach);
    }
    return best;
}

}  // namespace driver
