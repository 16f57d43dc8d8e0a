#pragma once

#include <array>

/// The weekly bosses' figures. Bosses and levels count from 0.
namespace weekly {

inline constexpr int bossCount = 3;
inline constexpr int levelCount = 4;
/// Weekdays count from Monday.
inline constexpr int sunday = 6;

/// The campaign stage whose boss a level is.
constexpr int stage(int boss, int level) { return 10 * (boss + 1) + 30 * level; }
constexpr int energy(int level) { return level + 5; }
constexpr std::array<int, 3> days(int boss) { return {boss, boss + bossCount, sunday}; }

/// Coins from the first boss, gems from the second, medals from the third.
inline constexpr std::array<std::array<int, levelCount>, bossCount> currency{
    {{1000, 1500, 1500, 2000}, {4, 5, 5, 6}, {20, 25, 25, 30}}};
/// Plane pieces from the first, drone pieces from the second, supply keys of each kind from the third.
inline constexpr std::array<int, levelCount> items{1, 1, 2, 2};

}  // namespace weekly
