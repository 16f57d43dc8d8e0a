#pragma once

#include "bosses/stage/pod_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 70. Its side guns and its steady gun fire from first to last.
class EnemyBoss07 final : public PodBoss {
public:
    EnemyBoss07() : PodBoss({.achievement = GameServiceIds::achievement_stage_70_clear}) {}

private:
    void onOpening() override { deployPods(); }

    void onThreshold() override {
        changeMainGun();
        bob(3, 6);
    }

    void disarm() override {
        stowPods();
        switchOff({OBJ_weapon[SecondGun], OBJ_weapon[SideGuns], OBJ_weapon[SteadyGun]});
    }
};
