#pragma once

#include <bitset>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scene/levels/flight_path.h"

struct BossType;

/// A level as its file describes it. See docs/level-format.md.
struct Level {
    struct Wave {
        /// Its line in the file.
        int line = 0;
        float at = 0;
        const EnemyType* enemy = nullptr;
        std::vector<FlightPath> flights;
        float hpFactor = 1;
        bool armed = true;
        /// Only one of its strikes comes, picked at random.
        bool pickOne = false;
        /// Easy, Normal and Hard.
        std::bitset<3> difficulties{0b111};

        bool comesOn(int difficulty) const { return difficulties.test(std::min(difficulty, 2)); }
    };
    struct HealZone {
        float at = 0;
        float x = 0;
        float speed = 0;
    };

    std::string name;
    std::vector<Wave> waves;
    std::vector<HealZone> healZones;
    const BossType* boss = nullptr;
    /// When set, the boss comes at this time, among the waves and with no warning.
    std::optional<float> bossAt;
    /// When above 0, the level never ends: its waves come again every so many seconds.
    float loop = 0;
};

/// A fault in a level file. Its text begins with the file's name and the line.
class LevelError : public std::runtime_error {
public:
    LevelError(std::string_view level, int line, std::string_view fault)
        : std::runtime_error(fmt::format("{}.toml:{}: {}", level, line, fault)) {}
};

/// Both throw LevelError.
Level parseLevel(const std::string& name, std::string_view text);
Level loadLevel(const std::string& name);

/// The names of all the levels in the content.
std::vector<std::string> levelNames();
