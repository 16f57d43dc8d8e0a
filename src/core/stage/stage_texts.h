#pragma once

/// Positions in STR_gameMenu.
struct GameMenuText {
    enum { Stage, DifficultyLocked, StageClear, GameOver, StageLocked = 8, Warning, Recommended };
};

/// Positions in TXT_gameMenu.
struct GameMenuLabel {
    enum { Play, Victory, FirstDifficulty, Banner = 5, FirstClear, Continue, Warning, Claim, Missions, Defeat };
};

/// The positions in STR_upgrade that a run's screens borrow from the hangar.
struct HangarWord {
    enum { Plane = 2, Drone, TestFlight = 6, WrongPlane, ContinueHint = 12 };
};
