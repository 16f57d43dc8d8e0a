/*
 * Puts two layers of armour in front of the spawner's fight. The front parts and the first centre
 * make up the first layer; onArmourPass notices their loss, brings out the second layer and moves
 * the boss nearer. The opening follows when both layers are gone, with a further descent and the
 * live battery.
 */
#pragma once

#include "bosses/stage/spawner_boss.h"
#include "services/game_service_ids.h"

/// The last boss. It has two layers of armour, and comes nearer as it loses each.
class EnemyBoss14 final : public SpawnerBoss {
public:
    enum Phase1Slot { FrontLeft, FrontRight };
    enum CenterSlot { Cover, SecondCentre, FirstCentre };
    enum Phase2Slot { SecondLeft, SecondRight, LeftGun, RightGun };
    enum Phase3Slot { IdleBattery, LiveBattery };

    Refs<Object> OBJ_weaponPhase3;

    EnemyBoss14()
        : SpawnerBoss(GameServiceIds::achievement_stage_140_clear,
                      {.escorts = {8, -12, {{-2}, {2, 1, 4}, {-3}, {3, 1, 4}}},
                       .rockets = {1, -25, {{0}, {0}, {0, 3}}},
                       .lasers = {1, -25, {{-1.5F}, {1.5F, 3}}}}) {}

private:
    // Lists the second layer from the start, although it is switched on later, so that the armour
    // watch cannot end between the layers.
    Refs<Object> keyArmour() const override {
        Refs<Object> parts = OBJ_weaponPhase1;
        parts.insert(parts.end(), {OBJ_weaponCenter[FirstCentre], OBJ_weaponCenter[SecondCentre],
                                   OBJ_weaponPhase2[SecondLeft], OBJ_weaponPhase2[SecondRight]});
        return parts;
    }

    void onArmourPass() override {
        if (OK_moving || OBJ_weaponPhase1[FrontLeft] || OBJ_weaponPhase1[FrontRight] || OBJ_weaponCenter[FirstCentre]) {
            return;
        }
        // The passes go on while the second layer stands, and without the flag each would start
        // the descent anew.
        OK_moving = true;
        switchOff({OBJ_weaponCenter[Cover]});
        switchOn({OBJ_weaponCenter[SecondCentre], OBJ_weaponPhase2[SecondLeft], OBJ_weaponPhase2[SecondRight]});
        // Moves the parent and not the boss, because a jolt puts the boss back at its parent's
        // position and would undo a descent of its own.
        descend(*object().parent(), 3, 5);
    }

    void onOpening() override {
        SpawnerBoss::onOpening();
        // The boss itself can move now, since the armour watch and its jolts are over.
        descend(object(), 6, 10);
        switchOff({OBJ_weaponPhase3[IdleBattery]});
        switchOn({OBJ_weaponPhase3[LiveBattery]});
    }

    void onThreshold() override {
        SpawnerBoss::onThreshold();
        switchOn({OBJ_weaponPhase2[LeftGun], OBJ_weaponPhase2[RightGun]});
    }

    void disarm() override {
        SpawnerBoss::disarm();
        switchOff({OBJ_weaponPhase2[LeftGun], OBJ_weaponPhase2[RightGun], OBJ_weaponPhase3[LiveBattery]});
    }

    bool OK_moving = false;
};
