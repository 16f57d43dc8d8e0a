/*
 * Turns a GameState into text by using its numeric value as an index into a fixed table of names.
 */
#pragma once

#include "core/game_status.h"

#include <array>
#include <string>

namespace driver {

// The names must stand in the order of the enumerators, beginning with the one whose value is 0. A
// state inserted in the middle of GameState needs its name inserted at the same place, or the
// states after it are reported under wrong names.
inline std::string nameOf(GameState state) {
    constexpr std::array names{"Lobby",
                               "Exit",
                               "UpgradeMenu",
                               "UpgradeMenu_Map",
                               "UpgradeMenu_Mode",
                               "UpgradeMenu_Weekly",
                               "DronUpgradeMenu",
                               "EvolveInfoMenu",
                               "EvolveMenu",
                               "MapMenu",
                               "MapSelectMenu",
                               "RaidMenu",
                               "StarRewardMenu",
                               "UnlockPlaneMenu",
                               "OptionMenu",
                               "AccountMenu",
                               "ShopMenu",
                               "MedalShop",
                               "MedalShop_sMission",
                               "MedalShop_Weekly",
                               "DailyMissionMenu",
                               "WeekAttend",
                               "TimeReward",
                               "QuestMenu",
                               "AbilityMenu",
                               "ChallengeMenu",
                               "ChallengeMapselect",
                               "SpecialMission",
                               "SpecialMissionSelect",
                               "WeeklyBoss",
                               "WeeklyBossSelect",
                               "InfinityMenu",
                               "InfinityResult",
                               "RandomBoxMenu",
                               "YoutubeMenu",
                               "Gameplay",
                               "Continue",
                               "Gameover",
                               "StageClear",
                               "Pause"};
    // Stops the build when a state is added without a name: the table has 40 entries, so Pause
    // must be 39. It compares only the count, so two names exchanged still compile, and it relies
    // on Pause being the last state.
    static_assert(names.size() == static_cast<std::size_t>(GameState::Pause) + 1);
    // A value outside the table, such as one cast from a bad number, throws std::out_of_range.
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace driver
