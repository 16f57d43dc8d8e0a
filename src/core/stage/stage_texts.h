/*
 * Names positions in two menu text arrays; the jump after each FirstDifficulty leaves three
 * consecutive entries for the three difficulties.
 */
#pragma once

/// Positions in STR_gameMenu.
struct GameMenuText {
    enum {
        Stage,
        DifficultyLocked,
        StageClear,
        GameOver,
        FirstDifficulty,
        Victory = 7,
        StageLocked,
        Warning,
        Recommended
    };
};

/// Positions in TXT_gameMenu.
struct GameMenuLabel {
    enum { Play, Victory, FirstDifficulty, Banner = 5, FirstClear, Continue, Warning, Claim, Missions, Defeat };
};
