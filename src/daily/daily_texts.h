#pragma once

/// Positions in `STR_dailyMission`, whose short words serve every screen that has something to claim.
struct DailyText {
    enum : int { Title, Go, Claim, Done, SpinTask };
};
