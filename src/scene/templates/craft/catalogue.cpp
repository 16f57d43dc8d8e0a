/*
 * Holds the balance and layout tables for the eight planes and eight drones, and turns their
 * entries into scene objects. Small helpers mirror a right half into a full row, so what an index
 * into a gun or launch list means depends on how the helpers order it. addMuzzles keeps that order
 * when it makes the points, and addHull scales nozzles to the width it is asked to draw. The
 * tables hold vectors and are filled during static initialisation, so another file's static
 * initialiser must not rely on them.
 */
#include "scene/templates/craft/catalogue.h"

#include <cmath>

namespace craft {
namespace {

/// A row of muzzles from left to right, from its right half.
std::vector<Muzzle> row(const std::vector<Muzzle>& rightHalf) {
    std::vector<Muzzle> all = rightHalf;
    // Inserting at the front puts the widest mirror image first, so the right half has to run from
    // the middle outwards: x of 0.14 and 0.42 become -0.42, -0.14, 0.14, 0.42. The heading flips
    // as well, so both sides splay alike. A muzzle at x 0 would come out twice, so centre guns are
    // listed without row.
    for (const Muzzle& right : rightHalf) all.insert(all.begin(), {-right.x, right.y, -right.heading});
    return all;
}

// The second row's numbers follow on from the first's. Bastion's two rows of four give guns 0 to 3
// and then 4 to 7, so swapping the operands would renumber them.
std::vector<Muzzle> operator+(std::vector<Muzzle> first, const std::vector<Muzzle>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// A launch point on each of the two drones. One that homes or aims needs a heading other than 0, or it never turns.
Muzzle pod(float outward, float heading) { return {droneStation.x + outward, 0, -heading}; }

}  // namespace

// Volleys fall on whole steps, so the intervals are chosen for power fire to save steps. With its pattern's rate, the
// attack puts each plane about a tenth above the one before.
const std::array<PlaneDesign, count> planeDesigns{{
    {"Kestrel",
     Color::hex(0x5FE0FF),
     1.4F,
     0.07F,
     25,
     row({{0.14F, 1.1F}, {0.42F, 0.8F}}),
     row({{0.4F, 1.2F}, {1.1F, 0.6F, -4}, {1.8F, 0, -10}}),
     {{0.056F, -0.42F, 0.07F}}},
    {"Mistral",
     Color::hex(0x6FB4FF),
     1.55F,
     0.07F,
     30,
     row({{0.11F, 1.2F}, {0.33F, 1}}),
     {{0, 2.2F}},
     {{0.176F, -0.44F, 0.055F}}},
    {"Mantis",
     Color::hex(0x6DF59A),
     1.1F,
     0.07F,
     24,
     row({{0.14F, 1.1F}, {0.38F, 0.85F, -2.5F}, {0.64F, 0.7F, -7}}),
     {{-1.6F, -0.8F, 14}, {0, 0.6F}, {1.6F, -0.8F, -14}},
     {{0, -0.42F, 0.11F}}},
    {"Arbalest",
     Color::hex(0xFFE9A0),
     1.5F,
     0.07F,
     27,
     row({{0.2F, 1}, {0.56F, 0.8F}}),
     row({{0.35F, 0.3F, -20}, {0.5F, 0.2F, -55}, {0.7F, 0, -100}}),
     {{0.098F, -0.43F, 0.085F}}},
    {"Nocturne",
     Color::hex(0xA48CFF),
     1.95F,
     0.07F,
     24,
     row({{0.2F, 1}, {0.5F, 0.8F, -2}}),
     row({{0.2F, 0.9F, -2}, {0.5F, 0.7F, -8}, {0.7F, 0.4F, -17}, {0.8F, 0, -29}}),
     {{0.152F, -0.24F, 0.065F}}},
    {"Bastion",
     Color::hex(0x5DF0DC),
     1.95F,
     0.07F,
     24,
     row({{0.18F, 1.1F}, {0.5F, 0.9F}}) + row({{0.34F, 1, -1.5F}, {0.72F, 0.7F, -5}}),
     {{0, 2.2F}},
     {{0, -0.42F, 0.11F}, {0.235F, -0.335F, 0.06F}}},
    {"Phoenix",
     Color::hex(0xFFC24A),
     1.7F,
     0.135F,
     40,
     row({{0.1F, 1.1F}, {0.3F, 0.9F, -1}}) + row({{0.4F, 0.7F, -3}, {0.62F, 0.6F, -5.5F}}),
     {{0, 0}},
     {{0.066F, -0.31F, 0.06F}}},
    {"Zenith",
     Color::hex(0x8FC8FF),
     2.3F,
     0.07F,
     30,
     row({{0.13F, 1.3F}, {0.4F, 1.1F}, {0.72F, 0.9F, -1}}),
     {{0, 1}},
     {{0.074F, -0.38F, 0.065F}}},
}};

// A positive heading passed to pod leans outwards: row({pod(0, 20)}) gives {-1.25, 0, 20} and then
// {1.25, 0, -20}.
const std::array<DroneDesign, count> droneDesigns{{
    {"Pip", Color::hex(0xFFC27A), 9, 13, 6, row({pod(0, 20)}), {{0, -0.35F, 0.16F}}},
    {"Anvil", Color::hex(0x8FD0FF), 12, 6, 0, row({pod(0, 0)}), {{0, -0.36F, 0.17F}}},
    {"Swift", Color::hex(0x8DFFB0), 7, 17, 8, row({pod(0, 50)}), {{0, -0.28F, 0.11F}}},
    {"Wasp", Color::hex(0xEFFF8A), 1.6F, 26, 0, row({pod(0, 1)}), {}},
    {"Lantern", Color::hex(0xB79CFF), 9.5F, 12, 0, row({pod(0, 0)}) + row({pod(0.2F, 12)}), {}},
    {"Prism", Color::hex(0x6FFFF0), 5.3F, 38, 0, row({pod(-0.15F, 1)}) + row({pod(0.15F, 1)}), {{0, -0.33F, 0.1F}}},
    {"Sickle", Color::hex(0xFFD76A), 12.5F, 13, 0, row({pod(-0.2F, -4), pod(0.2F, 8)}), {{0, -0.31F, 0.13F}}},
    {"Halo", Color::hex(0x9FC0FF), 5.6F, 18, 9, row({pod(-0.2F, 10), pod(0, 45), pod(0.2F, 85)}), {}},
}};

Refs<Object> addMuzzles(Object& parent, const std::vector<Muzzle>& muzzles) {
    Refs<Object> points;
    for (const Muzzle& muzzle : muzzles) {
        points.emplace_back(parent.add("Muzzle", {muzzle.x, muzzle.y, 0}));
        points.back()->setLocalRotation(euler(0, 0, muzzle.heading));
    }
    return points;
}

Sprite& addHull(Object& parent, Picture picture, float width, const std::vector<Nozzle>& nozzles, int order) {
    // Whole numbers of waves, 5 and 13, fit into one cycle, so the loop closes without a jump. The
    // length stays between 0.8 and 1.2 of normal.
    const auto flicker = [](Object& flames, float share) {
        const float turn = share * 2 * engine::pi;
        for (const auto& flame : flames.children()) {
            flame->setLocalScale({1, 1 + 0.12F * std::sin(5 * turn) + 0.08F * std::sin(13 * turn), 1});
        }
    };
    Object& flames = parent.add("Engines");
    if (!nozzles.empty()) flames.add<Animator>(Animation{"Burn", 1, flicker, true});
    for (const Nozzle& nozzle : nozzles) {
        for (const float side : {-1.F, 1.F}) {
            // A nozzle on the centre line is its own mirror image, and a second flame there would
            // double its brightness.
            if (nozzle.x == 0 && side < 0) continue;
            // Nozzles are given in hull widths. At a width of 1.75, Kestrel's x of 0.056 lands
            // 0.098 from the middle.
            Object& root = flames.add("Flame", Vec3{side * nozzle.x, nozzle.y, 0} * width);
            root.add<Sprite>("auras/exhaust", order).size = Vec2{1.7F, 8} * nozzle.width * width;
        }
    }
    // One order above the flames, so the hull covers their roots.
    auto& hull = parent.add("Hull").add<Sprite>(picture, order + 1);
    hull.size = {width, 0};
    return hull;
}

}  // namespace craft
