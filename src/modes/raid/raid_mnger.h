#pragma once

#include "engine/engine.h"

/// The raid: one boss whose damage carries over between flights.
class RaidMnger final : public Component {
public:
    std::array<int, 2> NUM_buffPlane{};
    /// The boss was killed in the run that has just ended.
    bool OK_bossDestroy = false;
    /// Goes up with every period reset, by which a boss knows that its run began in an earlier period.
    int period = 0;
    Ref<Object> OBJ_StartMenu;
    Ref<Object> OBJ_CompleteMenu;
    Ref<Label> TXT_raidScore;

    void PlayRaid() {}
    void ReturnPlane() {}
    void BossHpCheck() {}
    void Reset_plane() {}
    void Close_SelectMenu() {}
    void Raid_PlaneReset() {}
};
