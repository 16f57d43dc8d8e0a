/*
 * Turns scores into text and splits a leaderboard number into value and flag.
 */
#include "services/score_format.h"

#include <fmt/format.h>
#include <algorithm>

std::string groupedDigits(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the places still to come unshifted; in -100 the sign stops it.
    for (auto comma = std::ssize(text) - 3; comma > firstDigit; comma -= 3) text.insert(text.begin() + comma, ',');
    return text;
}

std::string minutesAndSeconds(std::int64_t totalSeconds) {
    return fmt::format("{:02}:{:02}", totalSeconds / 60 % 60, totalSeconds % 60);
}

FlaggedScore FlaggedScore::decode(std::int64_t score) {
    // For 17345, 345 is clamped to 210, and 17135 / 1000 still gives 17.
    const int flag = std::clamp(static_cast<int>(score % 1000), 0, flagCount - 1);
    return {(score - flag) / 1000, flag};
}
