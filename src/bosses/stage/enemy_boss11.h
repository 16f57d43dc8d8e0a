#pragma once

#include "bosses/stage/pod_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 110. Its main gun looks inert until one armour part is lost.
class EnemyBoss11 final : public PodBoss {
public:
    Ref<Object> OBJ_MainFakeWeapon;
    Ref<Object> OBJ_MainWeapon;

    EnemyBoss11()
        : PodBoss({.achievement = GameServiceIds::achievement_stage_110_clear, .threshold = 0.6F, .sway = -2}) {}

private:
    void onPartLost() override {
        switchOff({OBJ_MainFakeWeapon});
        switchOn({OBJ_MainWeapon, OBJ_weapon[FirstGun]});
    }

    void onOpening() override { deployPods(); }

    void onThreshold() override {
        changeMainGun();
        bob(3, 3);
    }

    void disarm() override {
        destroyPods();
        switchOff({OBJ_weapon[SecondGun]});
    }
};
