#pragma once

#include "engine/engine.h"
#include "modes/weekly/weekly_boss.h"

#include <utility>

/// Chooses its button's level when the swiped row brings the button onto the marker.
class WeeklyBoss_Swipe final : public Component {
public:
    explicit WeeklyBoss_Swipe(int level) : LevelDiff(level) {}

    int LevelDiff;
    Ref<WeeklyBoss> weeklyBoss;

private:
    void onCreate() override { weeklyBoss = mainCamera().get<WeeklyBoss>(); }
    void onTriggerEnter(Collider& /*marker*/) override {
        if (!std::exchange(weeklyBoss->OK_alreadyCheck, false)) weeklyBoss->Select_BossLevel(LevelDiff);
    }
};
