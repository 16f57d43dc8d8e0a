/*
 * Packs mission flags into one decimal number and unpacks them again, and turns shares into the
 * percent text of the play screen.
 */
#include "core/stage/mission_flags.h"

#include <fmt/format.h>

#include <algorithm>

std::string encodeMissions(const MissionFlags& flags) {
    std::int64_t number = 0;
    for (const auto flag : flags) number = number * 10 + (flag != 0);
    return std::to_string(number);
}

MissionFlags decodeMissions(std::string_view saved) {
    MissionFlags flags{};
    if (saved.size() > flags.size() || saved.find_first_not_of("0123456789") != saved.npos) return flags;
    // Filled from the right, because the number has lost its leading zeros: "101" sets the last
    // flag and the third from the end.
    std::transform(saved.rbegin(), saved.rend(), flags.rbegin(), [](char digit) { return digit - '0'; });
    return flags;
}

float percentShare(float part, float whole) { return whole > 0 ? part / whole * 100 : 0; }

std::string percentReadout(float share) {
    return fmt::format("{}<size=35>%</size>", share > 0 ? std::max(1, static_cast<int>(share)) : 0);
}
