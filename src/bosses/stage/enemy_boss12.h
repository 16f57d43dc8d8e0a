/*
 * Adds two timed shows to the pod plan, each of which runs through its list once. The bombs start
 * on arrival and stop at the opening, when the real main gun takes the place of the fake one. The
 * rockets and lasers start at the threshold and stop in disarm.
 */
#pragma once

#include "bosses/stage/pod_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 120. It lets bombs go while it is armoured, and calls rockets and lasers once it is enraged.
class EnemyBoss12 final : public PodBoss {
public:
    Ref<Object> OBJ_MainWeapon;
    Ref<Object> OBJ_MainFakeWeapon;
    std::array<Ref<Object>, 8> OBJ_EnemyBomb;
    std::array<Ref<Object>, 14> OBJ_Roket;
    std::array<Ref<Object>, 6> OBJ_Laser;

    EnemyBoss12()
        : PodBoss({.achievement = GameServiceIds::achievement_stage_120_clear, .threshold = 0.6F, .sway = -2}) {}

private:
    void onArrival() override {
        BossMoving1();
        start<&EnemyBoss12::BossPage1_EnemyBomb>();
    }

    void onOpening() override {
        switchOff({OBJ_MainFakeWeapon});
        switchOn({OBJ_MainWeapon, OBJ_weapon[FirstGun]});
        deployPods();
        // Bombs whose turn has not come by now stay unused.
        stop<&EnemyBoss12::BossPage1_EnemyBomb>();
    }

    void onThreshold() override {
        changeMainGun();
        bob(3, 3);
        start<&EnemyBoss12::BossPage2_Rocket>();
    }

    void disarm() override {
        destroyPods();
        switchOff({OBJ_weapon[SecondGun]});
        stop<&EnemyBoss12::BossPage2_Rocket>();
    }

    Routine BossPage1_EnemyBomb() {
        // Each wait comes before the bomb of the same index, so the bombs appear 1, 5, 9, 15, 21,
        // 27, 33 and 37 seconds after the start. The list must stay as long as OBJ_EnemyBomb.
        static constexpr std::array<float, 8> waits{1, 4, 4, 6, 6, 6, 6, 4};
        for (std::size_t i = 0; i < waits.size(); ++i) {
            co_await seconds(waits[i]);
            OBJ_EnemyBomb[i]->show();
        }
    }

    /// The last rockets each bring a laser, and come at a slower pace.
    Routine BossPage2_Rocket() {
        // With 14 rockets and 6 lasers this is 8: rockets 0 to 7 come alone, and rocket 8 brings
        // laser 0. There must be no more lasers than rockets, or the subtraction wraps round.
        const std::size_t firstWithLaser = OBJ_Roket.size() - OBJ_Laser.size();
        co_await seconds(1);
        for (std::size_t i = 0; i < OBJ_Roket.size(); ++i) {
            const bool withLaser = i >= firstWithLaser;
            OBJ_Roket[i]->show();
            if (withLaser) OBJ_Laser[i - firstWithLaser]->show();
            co_await seconds(withLaser ? 4 : 3);
        }
    }
};
