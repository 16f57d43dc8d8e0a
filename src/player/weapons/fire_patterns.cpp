/*
 * Constant tables describe the fire of planes and drones, and three lookups pick one by number. A
 * bare number in a volley is an index into the plane's fire points, and in a salvo an index into
 * its missile points. The tables live as long as the program, so the firing routines can hold
 * references to them across waits.
 */
#include "player/weapons/fire_patterns.h"

#include <array>

namespace {

const FirePattern MainShot{{{{0, 1, 2, 3}}}};
const FirePattern MainShot03{{{{0, 1, 2, 3, 4, 5}}}};
const FirePattern MainShot04{.volleys = {{{0, 1, 2, 3}}}, .extraFrame = false};
// The volleys alternate. In the second, point 4 fires at a random heading from 4 to 6.1 and point
// 7 from -6 to -4, while points 5 and 6 keep their own rotation.
const FirePattern MainShot06{{{{0, 1, 2, 3}}, {{{4, 4, 6.1F}, 5, 6, {7, -6, -4}}}}};
const FirePattern MainShot07{.volleys = {{{0, 1, 2, 3, {4, 0.2F}, {5, 0.2F}, {6, 0.2F}, {7, 0.2F}}},
                                         {{{0, -0.2F}, {1, -0.2F}, {2, -0.2F}, {3, -0.2F}, 4, 5, 6, 7}}},
                             .extraFrame = false,
                             .bobDepth = 0.15F,
                             .bobTime = 0.12F};
// Points 1 and 4 fire in both volleys; 0 and 5 take turns with 2 and 3.
const FirePattern MainShot08{{{{0, 1, 4, 5}}, {{1, 2, 3, 4}}}};

const FirePattern PowerupShot{{{{0, 1, 2, 3}, 0.7F, 30}}};
const FirePattern PowerupShot03{{{{0, 1, 2, 3, 4, 5}, 0.7F, 30}}};
const FirePattern PowerupShot06{{{{0, 1, 2, 3}, 1, 30}, {{4, 5, 6, 7}, 0.7F, 50}}};
const FirePattern PowerupShot07{.volleys = {{{0, 1, 2, 3, 4, 5, 6, 7}, 0.7F, 30}}, .bobDepth = 0.19F, .bobTime = 0.1F};
const FirePattern PowerupShot08{{{{0, 1, 4, 5}, 1, 30}, {{1, 2, 3, 4}, 0.7F, 30}}};

const MissilePattern MissileShot01{1, Launch::Flattened, true, {{.points = {0}}, {.points = {1}}}};
const MissilePattern MissileShot02{2, Launch::Unchanged, false, {{.points = {0, 1}}}};
const MissilePattern MissileShot03{1, Launch::Flattened, true, {{.points = {0, 1}}}};
const MissilePattern MissileShot04{0.2F, Launch::Aimed, false, {{.points = {0, 1}}}};
// Points 0 and 1 fire, 0.3 seconds later 2 and 3, and after another 1.7 seconds the cycle starts
// over.
const MissilePattern MissileShot05{1.7F, Launch::PointRotation, false, {{{0, 1}, 0.3F}, {.points = {2, 3}}}};
const MissilePattern MissileShot06{0.9F, Launch::Aimed, false, {{{0, 1}, 0.1F}, {.points = {2, 3}}}};
const MissilePattern MissileShot07{2, Launch::ScreenAxis, false, {{.points = {0, 1, 2, 3}}}};
const MissilePattern MissileShot08{
    1, Launch::PointRotation, true, {{{0, 5}, 0.1F}, {{1, 4}, 0.1F}, {.points = {2, 3}}}};

}  // namespace

const FirePattern& mainFireOf(int plane) {
    // The position in the array is the plane's number: planes 0, 1 and 4 share MainShot.
    static constexpr std::array patterns{&MainShot, &MainShot,   &MainShot03, &MainShot04,
                                         &MainShot, &MainShot06, &MainShot07, &MainShot08};
    // at throws std::out_of_range for a plane outside 0 to 7.
    return *patterns.at(plane);
}

const FirePattern& powerFireOf(int plane) {
    static constexpr std::array patterns{&PowerupShot, &PowerupShot,   &PowerupShot03, &PowerupShot,
                                         &PowerupShot, &PowerupShot06, &PowerupShot07, &PowerupShot08};
    return *patterns.at(plane);
}

const MissilePattern* missilesOf(int drone) {
    static constexpr std::array patterns{&MissileShot01, &MissileShot02, &MissileShot03, &MissileShot04,
                                         &MissileShot05, &MissileShot06, &MissileShot07, &MissileShot08};
    // Null tells MissileShotStart to launch nothing.
    return drone >= 0 && drone < std::ssize(patterns) ? patterns[drone] : nullptr;
}
