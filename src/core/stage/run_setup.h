#pragma once

#include <optional>

// The arithmetic of a stage start.

/// What a run carries besides its guns.
struct RunSupplies {
    int bombs;
    float magnetRange;
    float bombDamage;  ///< As a multiple of the plane's damage per hit.
};

RunSupplies runSupplies(int drone, int droneGrade, int abilityRank, bool premium);
bool startsWithShield(int drone, int droneGrade);

/// Each chapter has its own place, and three of its stages look ahead to the next one.
int campaignBackground(int level);
/// Nothing for a stage number that no special mission uses.
std::optional<int> missionBackground(int mission, int level, int progress);

/// The first two endless runs of a day are free.
int endlessGemCost(int playsToday);
