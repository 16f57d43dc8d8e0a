#pragma once

#include "services/score_format.h"

#include <array>
#include <string>

// The figures of the endless modes.

/// One of the two endless modes.
struct EndlessTerms {
    static constexpr int goalCount = 5;

    const char* keyPrefix;
    const char* rankingPrefix;
    const char* renewalKey;
    /// The weekly goals are its first five multiples.
    int goalStep;
    /// Its score is in seconds, not in kills.
    bool timed;

    std::string key(const char* name) const { return std::string(keyPrefix) + name; }
    std::string scoreText(int score) const { return timed ? minutesAndSeconds(score) : std::to_string(score); }
    std::string rankedText(int score) const { return timed ? minutesAndSeconds(score) : groupedDigits(score); }
};

/// Bomb defence and rocket survival: NUM_infinityMode 1 and 2.
inline constexpr std::array<EndlessTerms, 2> endlessTerms{{
    {"InfinityBomb_", "InfinityBombRank_", "InfinityBomb_Renewal", 200, false},
    {"InfinityRoket_", "InfinityRocketRank_", "InfinityRocke_Renewal", 180, true},
}};

/// The endless medals that each weekly goal pays.
inline constexpr std::array<int, EndlessTerms::goalCount> weeklyGoalMedals{22, 24, 26, 28, 30};

/// The track on which endless medals turn into four fixed rewards and then a random prize.
struct MedalTrack {
    enum { Coins = 5000, Energy = 40, Medals = 100, Gems = 20 };
    static constexpr int prizeStep = 4;

    static constexpr int threshold(int step) { return 30 * (step + 1); }
};

/// What the random prize may be.
struct TrackPrize {
    enum { Coins = 10'000, Gems = 30, PremiumDays = 2, Keys = 10 };
};
