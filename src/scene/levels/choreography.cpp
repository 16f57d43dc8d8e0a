/*
 * Turns the description of one wave into a flight path for each of its members.
 * `Choreography::flights` works out the edge, the spacing and the run-up, asks the formation for
 * each member's slot and makes a straight flight from it. The motion then reshapes that flight
 * with a turn, a slide or aiming. Two signs, `inwardX` and `inwardTurn`, mirror slots and motions,
 * so that a wave placed right of the middle flies as the mirror image of one on the left.
 */
#include "scene/levels/choreography.h"

#include <cmath>

#include "scene/levels/screen_bounds.h"
#include "scene/templates/enemies/bestiary.h"
#include "world/waves/active_area.h"

namespace {

using Member = Formation::Member;
using Approach = Motion::Approach;

/// The outermost lanes of a formation that spans the screen.
constexpr float laneLimit = 4.7F;

// Spreads the lanes evenly from -1 to 1: of five, index 0 gives -1, 2 gives 0 and 4 gives 1. A
// single lane goes to the middle, which also avoids a division by zero.
float lane(float index, float lanes) { return lanes > 1 ? 2 * index / (lanes - 1) - 1 : 0; }

// The circumference is `count` gaps, so neighbours lie one gap apart along the arc; the minimum of
// 0.6 keeps a ring of three or fewer open. Index 0 is the foremost point at (0, 0), and the rest
// lie up to two radii behind it.
Vec2 ringSlot(Member m) {
    const float radius = std::max(m.count / (2 * engine::pi), 0.6F);
    const float angle = 2 * engine::pi * m.index / m.count;
    return Vec2{std::sin(angle), 1 - std::cos(angle)} * radius;
}

// Fills rank after rank, each centred on x = 0: with three columns, index 4 lands at (0, 1).
Vec2 gridSlot(Member m) {
    return {std::fmod(m.index, m.columns) - (m.columns - 1) / 2, std::floor(m.index / m.columns)};
}

/// Ranks of one, two, three and so on.
Vec2 wedgeSlot(Member m) {
    // Rank r begins at index r(r + 1) / 2, and this inverts that sum. Index 4 gives (sqrt(33) - 1)
    // / 2 = 2.37, hence rank 2, which began at 3; its x is 4 - 3 - 1 = 0, the middle of three.
    const float rank = std::floor((std::sqrt(8 * m.index + 1) - 1) / 2);
    return {m.index - rank * (rank + 1) / 2 - rank / 2, rank * 0.9F};
}

/// Steps of the golden ratio look random, never bunch, and are the same in every run.
Vec2 scatterSlot(Member m) { return {2 * std::fmod(0.3F + m.index * 0.618F, 1.F) - 1, m.index}; }

// Makes the flight go straight until it is `depth` units past the edge of the screen, then turn on
// an arc. The duration is the arc's length over the speed: 70 degrees at radius 5 is 6.1 units, or
// 1.2 seconds at speed 5. Both divisions need a speed above 0.
void turnAfter(FlightPath& flight, const Approach& way, float depth, float degrees, float radius) {
    const float turn = way.wave.turn.value_or(degrees);
    flight.turn = {.kind = FlightPath::Turn::Kind::Even,
                   .degrees = turn * way.inwardTurn,
                   .duration = glm::radians(std::abs(turn)) * way.wave.radius.value_or(radius) / flight.speed,
                   .delay = (way.runUp + way.wave.depth.value_or(depth)) / flight.speed};
}

void whip(FlightPath& flight, const Approach& way) {
    turnAfter(flight, way, 3, 90, 1);
    flight.turn->kind = FlightPath::Turn::Kind::Overshooting;
    // This replaces the duration worked out from the arc, so the radius passed above has no
    // effect.
    flight.turn->duration = way.wave.period.value_or(2);
}

// The heading first swings outward, and the turn then carries it twice as far inward and back.
// With the usual 45 degrees it weaves evenly from -45 to 45 around the original heading, one leg
// taking half a period.
void snake(FlightPath& flight, const Approach& way) {
    const float swing = way.wave.turn.value_or(45) * way.inwardTurn;
    flight.heading -= swing;
    flight.turn = {
        .kind = FlightPath::Turn::Kind::ToAndFro, .degrees = 2 * swing, .duration = way.wave.period.value_or(3) / 2};
}

void swing(FlightPath& flight, const Approach& way, Ease ease) {
    const float width = way.wave.width.value_or(3) * way.inwardX;
    // Starting half a width to the outer side centres the slide on the member's own lane: a width
    // of 3 around x = 0 runs from -1.5 to 1.5.
    flight.start.x -= width / 2;
    flight.slide = {.kind = FlightPath::Slide::Kind::ToAndFro,
                    .by = {width, 0},
                    .duration = way.wave.period.value_or(4) / 2,
                    .ease = ease};
}

void sidestep(FlightPath& flight, const Approach& way) {
    flight.slide = {.kind = FlightPath::Slide::Kind::Sideways,
                    .by = {way.wave.width.value_or(4) * way.inwardX, 0},
                    .duration = way.wave.period.value_or(1.5F),
                    .delay = (way.runUp + way.wave.depth.value_or(4)) / flight.speed,
                    .ease = Ease::InOutQuad};
}

/// Glides to a stop, and leaves `departure` degrees off the way it came in.
void hold(FlightPath& flight, const Approach& way, float departure) {
    // Those behind stop behind the leader, rather than arrive later at its place.
    const float distance = way.runUp + way.wave.depth.value_or(4.5F) - way.behind;
    // Replaces the delay that `flights` set from the spacing. The shorter glide already keeps the
    // gap, so followers need only a slight lag: 0.15 seconds for each unit behind.
    flight.delay = way.behind * 0.15F;
    flight.slide = {.kind = FlightPath::Slide::Kind::Whole,
                    .by = headingVector(flight.heading) * distance,
                    .duration = way.wave.hold.value_or(6)};
    // This has to follow the slide, whose direction is taken from the heading on the way in. From
    // here on the heading is the one it leaves by.
    flight.heading += departure;
    flight.faceDown = true;
}

void aim(FlightPath& flight, const Approach&) { flight.aimed = true; }

struct EdgeFacts {
    float heading;
    /// Where it lies on the screen, and how far beyond that the play area goes on.
    float position, margin;
};

// Headings point into the screen: 90 from the left is toward positive x. The play area is centred
// on the origin, so its left edge is at -area.x and the margin there is a sum.
EdgeFacts factsOf(Edge edge) {
    constexpr Vec2 area = ActiveArea::halfSize;
    switch (edge) {
        case Edge::Left: return {90, screenMin.x, area.x + screenMin.x};
        case Edge::Right: return {-90, screenMax.x, area.x - screenMax.x};
        case Edge::Bottom: return {180, screenMin.y, area.y + screenMin.y};
        default: return {0, screenMax.y, area.y - screenMax.y};
    }
}

}  // namespace

// The first entry is what a wave gets when its line names no formation. The names "wall", "grid"
// and "any" are also compared in code, so renaming one here changes how such waves are read or
// flown.
std::span<const Formation> formations() {
    static constexpr std::array<Formation, 15> table{{
        {"column",
         [](Member m) {
             return Vec2{0, m.index};
         }},
        {"row",
         [](Member m) {
             return Vec2{m.offset(), 0};
         }},
        {"vee",
         [](Member m) {
             // With an even count the two in the middle lead together: four members have offsets
             // -1.5, -0.5, 0.5 and 1.5, and only the outer two fall back by 0.7.
             return Vec2{m.offset(), 0.7F * std::floor(std::abs(m.offset()))};
         }},
        {"cup",
         [](Member m) {
             return Vec2{m.offset(), 0.7F * ((m.count - 1) / 2 - std::abs(m.offset()))};
         }},
        {"echelon",
         [](Member m) {
             return Vec2{m.offset(), 0.8F * m.index};
         }},
        {"stagger",
         [](Member m) {
             return Vec2{std::fmod(m.index, 2.F) - 0.5F, 0.7F * m.index};
         }},
        {"ribbon",
         [](Member m) {
             return Vec2{1.3F * std::sin(0.8F * m.index), 0.8F * m.index};
         }},
        {"grid", gridSlot},
        {"wedge", wedgeSlot},
        {"ring", ringSlot},
        {"sweep",
         [](Member m) {
             return Vec2{lane(m.index, m.count), m.index};
         },
         true},
        {"scatter", scatterSlot, true},
        {"funnel",
         [](Member m) {
             // Pairs close in from both sides, each pair one gap behind the last. For six members
             // x is -1 and 1, then -0.73 and 0.73, then -0.47 and 0.47.
             return Vec2{(std::fmod(m.index, 2.F) * 2 - 1) * (1 - 1.6F * std::floor(m.index / 2) / m.count),
                         std::floor(m.index / 2)};
         },
         true},
        {"wall",
         [](Member m) {
             return Vec2{lane(m.index, m.count), 0};
         },
         true},
        {"any",
         [](Member m) {
             return Vec2{lane(m.index, m.count), 0};
         },
         true},
    }};
    return table;
}

// `keys` must list each tuning that `shape` uses, since the level reader takes only those and
// rejects the rest. The first entry is the default, and also serves the enemies that cannot be
// steered, so it has to leave the flight unchanged.
std::span<const Motion> motions() {
    static const std::vector<Motion> table{
        {"straight", {"angle"}, [](FlightPath&, const Approach&) {}},
        {"strafe", {"angle"}, [](FlightPath& f, const Approach&) { f.faceDown = true; }},
        {"aim", {}, aim},
        {"curve",
         {"angle", "depth", "turn", "radius"},
         [](FlightPath& f, const Approach& a) { turnAfter(f, a, 3, 70, 5); }},
        {"hook",
         {"angle", "depth", "turn", "radius"},
         [](FlightPath& f, const Approach& a) { turnAfter(f, a, 7, 180, 2); }},
        {"loop",
         {"angle", "depth", "turn", "radius"},
         [](FlightPath& f, const Approach& a) { turnAfter(f, a, 7, 360, 1.8F); }},
        {"whip", {"angle", "depth", "turn", "period"}, whip},
        {"snake", {"angle", "turn", "period"}, snake},
        {"sway", {"width", "period"}, [](FlightPath& f, const Approach& a) { swing(f, a, Ease::InOutQuad); }, true},
        {"zigzag", {"width", "period"}, [](FlightPath& f, const Approach& a) { swing(f, a, Ease::Linear); }, true},
        {"sidestep", {"depth", "width", "period"}, sidestep, true},
        {"hover", {"angle", "depth", "hold"}, [](FlightPath& f, const Approach& a) { hold(f, a, 0); }},
        {"retreat", {"angle", "depth", "hold"}, [](FlightPath& f, const Approach& a) { hold(f, a, 180); }},
        {"peel", {"angle", "depth", "hold"}, [](FlightPath& f, const Approach& a) { hold(f, a, 90 * a.inwardTurn); }},
    };
    return table;
}

std::vector<FlightPath> Choreography::flights() const {
    const EdgeFacts edge = factsOf(from);
    const bool sideways = from == Edge::Left || from == Edge::Right;
    // A place of exactly 0 counts as the left half, so inward is then toward positive x.
    const float inwardX = place > 0 ? -1 : 1;
    // Headings grow anticlockwise. Coming down, a positive turn leads toward positive x; going up,
    // toward negative x, hence the opposite sign for the bottom.
    const float inwardTurn = from == Edge::Top      ? inwardX
                             : from == Edge::Bottom ? -inwardX
                             : from == Edge::Left   ? -1
                                                    : 1;
    const float spacing = gap.value_or(std::max(enemy->size.x, enemy->size.y) + 0.5F);
    // A slanted way needs a longer run-up to start equally far outside: at 60 degrees the cosine
    // is 0.5, so it doubles.
    const float slant = angle.value_or(0);
    // A strike stands on the edge of the screen; all else starts outside the play area.
    const float runUp =
        enemy->role == EnemyType::Role::Strike ? 0 : (edge.margin + enemy->reach()) / std::cos(glm::radians(slant));

    // A wall has one lane more than it has members, and leaves open the one nearest to its place.
    const bool wall = formation->name == "wall";
    const int lanes = wall ? count + 1 : count;
    // `inwardX` is applied here because the lanes are mirrored by it too. Four members have five
    // lanes: place 0 leaves lane 2 open, and place 4.7 leaves lane 0, which the mirroring puts at
    // x = 4.7.
    const long hole = std::lround(clamp01((place * inwardX / laneLimit + 1) / 2) * static_cast<float>(count));

    std::vector<FlightPath> result;
    for (int i = 0; i < lanes; ++i) {
        if (wall && i == hole) continue;
        const Vec2 slot =
            formation->slot({static_cast<float>(i), static_cast<float>(lanes), static_cast<float>(columns)});
        const float along = formation->spansScreen ? slot.x * laneLimit * inwardX
                                                   : place + slot.x * spacing * (sideways ? -1 : inwardX);
        const float behind = slot.y * spacing;

        FlightPath& flight = result.emplace_back();
        flight.heading = edge.heading + slant * inwardTurn;
        // Backing off along the heading makes the member cross the edge at `along`, even on a
        // slant.
        flight.start = (sideways ? Vec2{edge.position, along} : Vec2{along, edge.position}) -
                       headingVector(flight.heading) * runUp;
        flight.speed = speed;
        // Followers start from the edge like the leader, only later. Dividing by 1 at speed 0
        // keeps the delay finite.
        flight.delay = behind / (speed > 0 ? speed : 1);
        if (enemy->role == EnemyType::Role::Diver) flight.start.y = 18;
        // The motion comes last, because it reads the finished straight flight and may overwrite
        // its heading, start or delay.
        motion->shape(flight, {*this, runUp, behind, inwardTurn, inwardX});
    }
    return result;
}
