/*
 * Puts a second target behind the front armour and swaps weapons around the timed spawns of
 * SpawnerBoss. The onOpening, onThreshold and disarm overrides call the base first, since it
 * starts and stops those spawns.
 */
#pragma once

#include "bosses/stage/spawner_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 130. The loss of its front armour opens a gate, and what comes out must be destroyed too.
class EnemyBoss13 final : public SpawnerBoss {
public:
    enum Phase1Slot { FrontLeft, FrontRight };
    enum CenterSlot { Gate, Ram };
    enum Phase2Slot { LeftPod, RightPod, IdleBattery, LiveBattery };

    // On Normal, where an escort beat is 1.5 seconds, the waits in a round are 1.5, 2.5, 1.5 and
    // 2.5, so it repeats every 8 seconds after a first wait of 5.
    EnemyBoss13()
        : SpawnerBoss(GameServiceIds::achievement_stage_130_clear,
                      {.escorts = {5, -3, {{-1.5F}, {1.5F, 1, 1}, {-3}, {3, 1, 1}}},
                       .rockets = {1, -18, {{0}, {0}, {0, 3}}},
                       .lasers = {1, -18, {{0}, {-3.5F}, {3.5F, 3}}}}) {}

private:
    Refs<Object> keyArmour() const override {
        Refs<Object> parts = OBJ_weaponPhase1;
        // The ram counts before it is in sight, so the boss stays shielded until it is destroyed.
        // It is not in armour(), so its loss gives no jolt.
        parts.push_back(OBJ_weaponCenter[Ram]);
        return parts;
    }

    void onArmourPass() override {
        // Runs at every armour pass, so the flag keeps the gate from being opened again.
        if (OK_Attack1 || OBJ_weaponPhase1[FrontLeft] || OBJ_weaponPhase1[FrontRight]) return;
        OK_Attack1 = true;
        switchOff({OBJ_weaponCenter[Gate]});
        switchOn({OBJ_weaponCenter[Ram]});
    }

    void onOpening() override {
        SpawnerBoss::onOpening();
        descend(object(), 4, 5);
        switchOn({OBJ_weaponPhase2[LeftPod], OBJ_weaponPhase2[RightPod]});
    }

    void onThreshold() override {
        SpawnerBoss::onThreshold();
        for (const Phase2Slot pod : {LeftPod, RightPod}) {
            if (OBJ_weaponPhase2[pod]) OBJ_weaponPhase2[pod]->parent()->hide();
        }
        switchOff({OBJ_weaponPhase2[IdleBattery]});
        switchOn({OBJ_weaponPhase2[LiveBattery]});
    }

    void disarm() override {
        SpawnerBoss::disarm();
        switchOn({OBJ_weaponPhase2[IdleBattery]});
        switchOff({OBJ_weaponPhase2[LiveBattery]});
    }

    bool OK_Attack1 = false;
};
