#pragma once

#include "daily/prize.h"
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
    struct RandomPrize {
        Prize prize;
        int percent;
    };

    static constexpr int prizeStep = 4;
    static constexpr std::array<Prize, prizeStep> steps{
        {{Prize::Coins, 5000}, {Prize::Energy, 40}, {Prize::Medals, 100}, {Prize::Gems, 20}}};
    static constexpr std::array<RandomPrize, 5> randomPrizes{{{{Prize::Coins, 10'000}, 25},
                                                              {{Prize::Gems, 30}, 25},
                                                              {{Prize::PremiumDays, 2}, 10},
                                                              {{Prize::PlaneKeys, 10}, 20},
                                                              {{Prize::DroneKeys, 10}, 20}}};

    static constexpr int threshold(int step) { return 30 * (step + 1); }
};
