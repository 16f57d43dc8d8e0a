#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The bonus missions of one difficulty, in the order of the stage card's lines.
enum BonusMission : int { KillMission, HealthMission, CoinMission, AllClearMission, BonusMissionCount };

/// A stage's bonus missions, indexed difficulty * BonusMissionCount + mission; 0 is not done.
using MissionFlags = std::array<std::int64_t, 3 * BonusMissionCount>;

/// The saved form: one decimal digit for each flag, without leading zeros.
std::string encodeMissions(const MissionFlags& flags);
/// Anything that encodeMissions cannot have written reads as nothing done.
MissionFlags decodeMissions(std::string_view saved);

/// `part` of `whole` in percent; 0 when there is no whole.
float percentShare(float part, float whole);
/// A share as the play screen shows it: cut to whole percent, but never 0 for more than nothing.
std::string percentReadout(float share);
