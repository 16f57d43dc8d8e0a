#pragma once

#include <cstdint>
#include <string>

/// 17345 as "17,345".
std::string groupedDigits(std::int64_t number);

/// 75 as "01:15". Whole hours are left out.
std::string minutesAndSeconds(std::int64_t totalSeconds);

/// A leaderboard holds one number for each player, so the flag travels in its last three digits.
struct FlaggedScore {
    static constexpr int flagCount = 211;

    std::int64_t value = 0;
    int flag = 0;

    std::int64_t encode() const { return value * 1000 + flag; }
    static FlaggedScore decode(std::int64_t score);

    bool operator==(const FlaggedScore&) const = default;
};
