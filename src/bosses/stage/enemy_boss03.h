/*
 * Brings the pods out at the opening, then at the threshold swaps the main guns, adds the side
 * guns and starts to bob.
 */
#pragma once

#include "bosses/stage/pod_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 30.
class EnemyBoss03 final : public PodBoss {
public:
    EnemyBoss03() : PodBoss({.achievement = GameServiceIds::achievement_stage_30_clear}) {}

private:
    void onOpening() override { deployPods(); }

    void onThreshold() override {
        changeMainGun();
        switchOn({OBJ_weapon[SideGuns]});
        bob(3, 6);
    }

    void disarm() override {
        destroyPods();
        // The first gun needs nothing here, since changeMainGun switched it off at the threshold.
        silence(*OBJ_weapon[SecondGun]);
        switchOff({OBJ_weapon[SideGuns]});
    }
};
