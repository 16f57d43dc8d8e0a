#pragma once

// What a stage offers and asks at each difficulty, as the stage card shows it.

enum Difficulty : int { Easy, Normal, Hard };

struct FirstClearReward {
    int coins = 0;
    int planePieces = 0;
    int dronePieces = 0;

    bool operator==(const FirstClearReward&) const = default;
};

struct BonusTerms {
    int target;    ///< In percent, the same for all three missions.
    int coins;     ///< For each mission.
    int allClear;  ///< Supply keys at Easy, medals at Normal, gems at Hard.

    bool operator==(const BonusTerms&) const = default;
};

/// Hard pays only the gems that the stage's button names.
FirstClearReward firstClearReward(int level, int difficulty);
BonusTerms bonusTerms(int level, int difficulty);
/// Whether the Easy all-clear key opens a plane supply rather than a drone supply.
bool allClearKeyIsForPlanes(int level);

int recommendedPlaneLevel(int level, int difficulty);
int recommendedDroneLevel(int level, int difficulty);

/// Coins for the advert offered after a victory.
int advertCoins(int level);
