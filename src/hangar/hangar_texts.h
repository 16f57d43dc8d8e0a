#pragma once

/// Positions in `STR_upgrade`.
struct UpgradeText {
    enum : int {
        Plane = 2,
        Drone,
        Evolve,
        Buy,
        TestFlight,
        Required,
        BeforeStage,
        AfterStage,
        CollectStars,
        MaxLevel,
        Free,
        NewSkill
    };
};

/// Positions in `TXT_upgrade`. Where there is one label on each tab, the drone tab's follows the plane tab's.
struct UpgradeLabel {
    enum : int {
        TabsOfPlanePage = 2,
        TabsOfDronePage = 4,
        Evolve = 6,
        Buy = 8,
        TestFlight = 10,
        Equip = 12,
        MaxLevel = 14,
        EarnHint = 16,
        LevelNotice
    };
};
