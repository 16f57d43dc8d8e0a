#pragma once

#include "bosses/stage/pod_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 80. It changes guns as it opens and keeps its pods back until it is enraged.
class EnemyBoss08 final : public PodBoss {
public:
    EnemyBoss08() : PodBoss({.achievement = GameServiceIds::achievement_stage_80_clear}) {}

private:
    void onOpening() override {
        changeMainGun();
        switchOn({OBJ_weapon[SideGuns]});
    }

    void onThreshold() override {
        deployPods();
        bob(3, 3);
    }

    void disarm() override {
        stowPods();
        switchOff({OBJ_weapon[SecondGun], OBJ_weapon[SideGuns]});
    }
};
