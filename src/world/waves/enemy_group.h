#pragma once

#include "engine/engine.h"

/// One wave of a level. It makes and counts its enemies when the level starts, and launches their movers when its time
/// comes. The boss group waits, beyond that, until the sky is empty.
class SetActiveEnemyGroup final : public Component {
public:
    /// Every level begins with this many quiet seconds, while the plane flies in.
    static constexpr float leadIn = 3;

    float StartTime = 0;
    /// Objects with an EnemyMove. A boss group holds only the boss's.
    Refs<Object> enemies;
    bool OK_boss = false;

private:
    void onStart() override { GroupSetting(); }

    void GroupSetting();
    void Enemy_Instantiate();
    void count(Object& body) const;
    void ObjectOn();
    void BossON();
    Routine BossStart();
    Routine Boss_Warning();
};
