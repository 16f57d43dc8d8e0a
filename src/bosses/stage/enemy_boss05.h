/*
 * Runs two kinds of routine beside the usual gun changes. The slow turret starts to track on
 * arrival and the other one at the opening. The launchers also begin at the opening, as a relay:
 * BossFire3_1 sweeps the left one and starts BossFire3_2, which sweeps the right one and starts
 * BossFire3_1 again, until disarm breaks the chain.
 */
#pragma once

#include "bosses/fan_sweep.h"
#include "bosses/stage/twin_armour_boss.h"
#include "services/game_service_ids.h"
#include "world/guns/enemy_fire.h"

/// The boss of stage 50: two turrets that follow the plane, and two launchers that take turns at fans of missiles.
class EnemyBoss05 final : public TwinArmourBoss {
public:
    enum Slot {
        LeftGun = FirstWeaponSlot,
        RightGun,
        OpenGun,
        EnragedGun,
        Turret,
        SlowTurret,
        LeftLauncher,
        RightLauncher,
        SlotCount
    };

    EnemyBoss05() : TwinArmourBoss({.achievement = GameServiceIds::achievement_stage_50_clear, .sway = -2}) {}

private:
    Object& mainWeapon() const override { return *OBJ_weapon[LeftLauncher]; }

    void onArrival() override {
        BossMoving1();
        start<&EnemyBoss05::PlayerHoming_Boss>();
    }

    void onOpening() override {
        switchOn({OBJ_weapon[LeftGun], OBJ_weapon[RightGun], OBJ_weapon[OpenGun]});
        start<&EnemyBoss05::BossFire3_1>();
        start<&EnemyBoss05::PlayerHoming>();
    }

    void onThreshold() override {
        switchOff({OBJ_weapon[OpenGun]});
        switchOn({OBJ_weapon[EnragedGun]});
        bob(4, 3);
    }

    void disarm() override {
        // Each half of the relay starts the other, so either may be the one running now, and one
        // left alone would start its partner again.
        stop<&EnemyBoss05::BossFire3_1>();
        stop<&EnemyBoss05::BossFire3_2>();
        switchOff({OBJ_weapon[EnragedGun]});
    }

    Death death() const override {
        // Starts from the inherited death, so that only the place of the great blast changes, from
        // whatever the base chose to the turret.
        Death own = TwinArmourBoss::death();
        own.greatBlast = OBJ_weapon[Turret];
        return own;
    }

    Routine PlayerHoming() { return track(OBJ_weapon[Turret], 3); }
    Routine PlayerHoming_Boss() { return track(OBJ_weapon[SlowTurret], 1); }

    Routine BossFire3_1() {
        auto& gun = OBJ_weapon[LeftLauncher]->get<EnemyFire>();
        // The hand-over below waits for the whole sweep, so the two launchers' fans do not
        // overlap.
        co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = gun.SemiAutoShotTime});
        start<&EnemyBoss05::BossFire3_2>();
    }

    Routine BossFire3_2() {
        auto& gun = OBJ_weapon[RightLauncher]->get<EnemyFire>();
        co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 2 * gun.NUM_fireTime});
        start<&EnemyBoss05::BossFire3_1>();
    }
};
