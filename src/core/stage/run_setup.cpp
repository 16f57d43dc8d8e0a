/*
 * Works out what a run starts with, which background it gets and what an endless run costs, from
 * plain numbers and without touching any state.
 */
#include "core/stage/run_setup.h"

#include "core/stage_table.h"

#include <algorithm>
#include <initializer_list>

RunSupplies runSupplies(int drone, int droneGrade, int abilityRank, bool premium) {
    const auto perk = [&](std::initializer_list<int> drones, int fromGrade) {
        return droneGrade >= fromGrade && std::ranges::count(drones, drone) > 0;
    };
    RunSupplies supplies{
        .bombs = perk({7}, 4) ? 2 : 1,
        .magnetRange = perk({0, 3, 5}, 2) ? 4.f : 2.f,
        .bombDamage = 30,
    };
    if (perk({0, 2, 5}, 4)) supplies.bombDamage = 45;
    if (perk({1, 3, 7}, 2)) supplies.bombDamage = 39;

    // Grade perks set the base before ranks and premium build on it: drone 0 at grade 4 with rank
    // 6 and premium gets 2 bombs, range 4 + 2 + 2 = 8 and damage 45 * 1.2 = 54.
    if (abilityRank >= 2) supplies.magnetRange += abilityRank >= 6 ? 2 : 1;
    if (abilityRank >= 1) supplies.bombDamage *= abilityRank >= 5 ? 1.2F : 1.1F;
    if (premium) {
        supplies.bombs += 1;
        supplies.magnetRange += 2;
    }
    return supplies;
}

bool startsWithShield(int drone, int droneGrade) { return (drone == 1 || drone == 3) && droneGrade >= 4; }

int campaignBackground(int level) {
    // Level 20 still belongs to chapter 1, because of the - 1; level 13 is in chapter 1 too, but
    // its digit 3 shows background 2.
    const int chapter = level > stages::count ? 0 : (level - 1) / 10;
    const int digit = level % 10;
    return digit == 3 || digit == 6 || digit == 9 ? chapter + 1 : chapter;
}

std::optional<int> missionBackground(int mission, int level, int progress) {
    if (level == 10 || level == 35) return mission - 1;
    if (level == 55 || level == 75) return progress > 10 * mission + 40 ? mission + 3 : mission - 1;
    if (level == 95) return mission + 7;
    return std::nullopt;
}

// Takes the runs already played: 0 and 1 cost nothing, 2 costs 20, 3 costs 40, and from 4 on it
// stays at 60.
int endlessGemCost(int playsToday) { return std::clamp(20 * playsToday - 20, 0, 60); }
