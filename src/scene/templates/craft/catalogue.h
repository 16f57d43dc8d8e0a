#pragma once

#include "engine/engine.h"

namespace craft {

inline constexpr int count = 8;

/// Where a shot leaves, relative to the craft, and its heading in degrees to the left.
struct Muzzle {
    float x, y, heading = 0;
};

/// A nozzle and its mirror image, in widths of the craft's picture.
struct Nozzle {
    float x, y, width;
};

struct PlaneDesign {
    const char* name;
    Color light;
    float attack;
    float fireTime;
    float shotSpeed;
    /// In the order that the plane's patterns number them.
    std::vector<Muzzle> guns;
    std::vector<Muzzle> skillPoints;
    std::vector<Nozzle> nozzles;
};

struct DroneDesign {
    const char* name;
    Color light;
    float attack;
    float missileSpeed;
    /// How quickly a missile turns; 0 for one that flies straight.
    float homing;
    /// In the order that the drone's pattern numbers them.
    std::vector<Muzzle> launchPoints;
    std::vector<Nozzle> nozzles;
};

extern const std::array<PlaneDesign, count> planeDesigns;
extern const std::array<DroneDesign, count> droneDesigns;

/// How far to either side of the plane its drones fly, and how far behind.
inline constexpr Vec2 droneStation{1.25F, -0.35F};

/// Marks the points under `parent`.
Refs<Object> addMuzzles(Object& parent, const std::vector<Muzzle>& muzzles);

/// A picture `width` wide with flickering engines.
Sprite& addHull(Object& parent, Picture picture, float width, const std::vector<Nozzle>& nozzles, int order);

}  // namespace craft
