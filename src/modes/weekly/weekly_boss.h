#pragma once

#include "engine/engine.h"

/// The boss of the weekday.
class WeeklyBoss final : public Component {
public:
    int BossLevel = 0;
    bool OK_WeeklyBossClear = false;
    bool OK_alreadyCheck = false;
    Ref<Object> OBJ_WeeklyBossSelect;

    void Check_Weekly() {}
    void Check_WeeklyBossMenu() {}
    void Close_WeeklyBoss() {}
    void Play_WeeklyBoss() {}
    void Save_BossFaild() {}
    void Save_Plane() {}
    void WeeklyBoss_Faild() {}
    void WeeklyBoss_RePlay() {}
    Routine WeeklyBoss_Result() { co_return; }
    void Reset_WeeklyBoss() {}
};
