#pragma once

#include <algorithm>
#include <array>

#include "core/stage/stage_terms.h"

// How the enemy side grows with the stage and the difficulty (a Difficulty, or one above Hard in a challenge).

/// For the hit points of enemies, and for the damage that they do.
constexpr float stageFactor(int level, int difficulty) { return 1 + 0.2F * static_cast<float>(difficulty + level - 1); }

/// A challenge gets longer bursts in place of faster shots.
constexpr float shotSpeedFactor(int difficulty) { return difficulty == Normal ? 1.1F : difficulty == Hard ? 1.2F : 1; }

constexpr float gunIntervalFactor(int difficulty) { return 1 - 0.1F * static_cast<float>(difficulty); }

/// Guns rest twice as long up to stage 10, and lose that relief by stage 20.
constexpr float earlyStageRelief(int level) { return 1 + 0.1F * static_cast<float>(std::clamp(20 - level, 0, 10)); }

constexpr float laserWarningTime(int difficulty) { return difficulty == Easy ? 1.2F : difficulty == Hard ? 0.8F : 1; }

constexpr float rocketSpeed(int level, int difficulty, bool endless) {
    if (endless) return 26;
    struct Band {
        int firstLevel;
        int speed;
    };
    int speed = 14;
    for (const Band band : std::array<Band, 5>{{{21, 17}, {41, 20}, {81, 24}, {101, 28}, {121, 32}}}) {
        if (level >= band.firstLevel) speed = band.speed;
    }
    return static_cast<float>(speed + std::min(2 * difficulty, 4));
}

/// In an endless run both sides grow with its progress: kills in bomb defence, seconds in rocket survival.
struct EndlessGrowth {
    float enemyHp;
    float attackRate;
};

constexpr EndlessGrowth endlessGrowth(bool rocketSurvival, int progress) {
    const auto steps = static_cast<float>(progress);
    return {90 * (1 + (rocketSurvival ? 0.031F : 0.021F) * steps), (rocketSurvival ? 0.03F : 0.02F) * steps};
}
