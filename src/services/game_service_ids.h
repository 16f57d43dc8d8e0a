/*
 * Names each achievement and two of the leaderboards as compile-time strings, then groups the
 * achievements into tables ordered by progress. A table index stands for a stage, a craft or a
 * drone, while killRanks pairs each achievement with its number of kills. The tables refer to the
 * constants above them, so an id is spelled in one place only. There is no state here and nothing
 * to set up.
 */
#pragma once

#include "platform/settings.h"

#include <array>

/// What the game-services platform calls our achievements and leaderboards.
struct GameServiceIds {
    // The compiler joins the two adjacent string literals into one, so the prefix must be a macro
    // that expands to a literal; a const char* variable would not compile here. LeaderboardManager
    // puts this id and the raid one first in its own list, in the order of RankingKind, and adds
    // the two endless boards itself.
    static constexpr const char* leaderboard_leaderboard = VANTRELL_ID_PREFIX "main";
    static constexpr const char* leaderboard_raid_rank = VANTRELL_ID_PREFIX "raid";

    // Stands in none of the tables below, so it has to be used by name.
    static constexpr const char* achievement_tutorial = VANTRELL_ID_PREFIX "tutorial";

    // There is one id for every tenth stage up to 140, and stageClears repeats them in the same
    // order. A stage's index there is stage / 10 - 1, so stage 30 is at 2 and stage 140 at 13. A
    // further stage needs a constant here and an entry at the end of that table, whose size is
    // deduced from its entries.
    static constexpr const char* achievement_stage_10_clear = VANTRELL_ID_PREFIX "stage_10_clear";
    static constexpr const char* achievement_stage_20_clear = VANTRELL_ID_PREFIX "stage_20_clear";
    static constexpr const char* achievement_stage_30_clear = VANTRELL_ID_PREFIX "stage_30_clear";
    static constexpr const char* achievement_stage_40_clear = VANTRELL_ID_PREFIX "stage_40_clear";
    static constexpr const char* achievement_stage_50_clear = VANTRELL_ID_PREFIX "stage_50_clear";
    static constexpr const char* achievement_stage_60_clear = VANTRELL_ID_PREFIX "stage_60_clear";
    static constexpr const char* achievement_stage_70_clear = VANTRELL_ID_PREFIX "stage_70_clear";
    static constexpr const char* achievement_stage_80_clear = VANTRELL_ID_PREFIX "stage_80_clear";
    static constexpr const char* achievement_stage_90_clear = VANTRELL_ID_PREFIX "stage_90_clear";
    static constexpr const char* achievement_stage_100_clear = VANTRELL_ID_PREFIX "stage_100_clear";
    static constexpr const char* achievement_stage_110_clear = VANTRELL_ID_PREFIX "stage_110_clear";
    static constexpr const char* achievement_stage_120_clear = VANTRELL_ID_PREFIX "stage_120_clear";
    static constexpr const char* achievement_stage_130_clear = VANTRELL_ID_PREFIX "stage_130_clear";
    static constexpr const char* achievement_stage_140_clear = VANTRELL_ID_PREFIX "stage_140_clear";

    // The names carry no craft number; the place in planesOwned gives it. Craft n is at index n -
    // 2, so craft 2 is god_of_war at 0 and craft 8 is god_of_the_sun at 6. Reordering that table
    // would change which craft earns which achievement.
    static constexpr const char* achievement_god_of_war = VANTRELL_ID_PREFIX "god_of_war";
    static constexpr const char* achievement_goddess_of_the_moon = VANTRELL_ID_PREFIX "goddess_of_the_moon";
    static constexpr const char* achievement_god_of_abundance = VANTRELL_ID_PREFIX "god_of_abundance";
    static constexpr const char* achievement_god_of_the_sea = VANTRELL_ID_PREFIX "god_of_the_sea";
    static constexpr const char* achievement_goddess_of_wisdom = VANTRELL_ID_PREFIX "goddess_of_wisdom";
    static constexpr const char* achievement_god_of_fire = VANTRELL_ID_PREFIX "god_of_fire";
    static constexpr const char* achievement_god_of_the_sun = VANTRELL_ID_PREFIX "god_of_the_sun";

    static constexpr const char* achievement_unlocked_orthrus = VANTRELL_ID_PREFIX "unlocked_orthrus";
    static constexpr const char* achievement_unlocked_pegasus = VANTRELL_ID_PREFIX "unlocked_pegasus";
    static constexpr const char* achievement_unlocked_satyros = VANTRELL_ID_PREFIX "unlocked_satyros";
    static constexpr const char* achievement_unlocked_ceto = VANTRELL_ID_PREFIX "unlocked_ceto";
    static constexpr const char* achievement_unlocked_ladon = VANTRELL_ID_PREFIX "unlocked_ladon";
    static constexpr const char* achievement_unlocked_cacus = VANTRELL_ID_PREFIX "unlocked_cacus";
    static constexpr const char* achievement_unlocked_argos = VANTRELL_ID_PREFIX "unlocked_argos";

    // The kills needed for these five are found only in killRanks.
    static constexpr const char* achievement_novice_fighter = VANTRELL_ID_PREFIX "novice_fighter";
    static constexpr const char* achievement_expert_fighter = VANTRELL_ID_PREFIX "expert_fighter";
    static constexpr const char* achievement_master_gunner = VANTRELL_ID_PREFIX "master_gunner";
    static constexpr const char* achievement_destroyer_of_the_battlefield =
        VANTRELL_ID_PREFIX "destroyer_of_the_battlefield";
    static constexpr const char* achievement_ruler_of_the_skies = VANTRELL_ID_PREFIX "ruler_of_the_skies";

    /// For stages 10, 20 and so on.
    static constexpr std::array stageClears{
        achievement_stage_10_clear,  achievement_stage_20_clear,  achievement_stage_30_clear,
        achievement_stage_40_clear,  achievement_stage_50_clear,  achievement_stage_60_clear,
        achievement_stage_70_clear,  achievement_stage_80_clear,  achievement_stage_90_clear,
        achievement_stage_100_clear, achievement_stage_110_clear, achievement_stage_120_clear,
        achievement_stage_130_clear, achievement_stage_140_clear};
    /// For owning craft 2 to 8: the first of each is there from the start.
    static constexpr std::array planesOwned{achievement_god_of_war,        achievement_goddess_of_the_moon,
                                            achievement_god_of_abundance,  achievement_god_of_the_sea,
                                            achievement_goddess_of_wisdom, achievement_god_of_fire,
                                            achievement_god_of_the_sun};
    // Follows the same rule as planesOwned: drone 2 is orthrus at index 0 and drone 8 is argos at
    // index 6.
    static constexpr std::array dronesOwned{achievement_unlocked_orthrus, achievement_unlocked_pegasus,
                                            achievement_unlocked_satyros, achievement_unlocked_ceto,
                                            achievement_unlocked_ladon,   achievement_unlocked_cacus,
                                            achievement_unlocked_argos};

    // The pointer refers to a string literal, which lives as long as the program, so nothing has
    // to free it.
    struct KillRank {
        int kills;
        const char* achievement;
    };
    // Sorted by rising kills, and each threshold stands alone: a total of 25,000 has reached the
    // first two entries but not the third.
    static constexpr KillRank killRanks[] = {{3000, achievement_novice_fighter},
                                             {20'000, achievement_expert_fighter},
                                             {50'000, achievement_master_gunner},
                                             {100'000, achievement_destroyer_of_the_battlefield},
                                             {1'000'000, achievement_ruler_of_the_skies}};
};
