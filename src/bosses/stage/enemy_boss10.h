#pragma once

#include "bosses/stage/stage_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 100. Two of its four armour parts swing across its front, and it comes down as it opens.
class EnemyBoss10 final : public GroupedBoss {
public:
    enum Phase1Slot { LeftSwinger, RightSwinger };
    enum Phase2Slot { LeftGun, RightGun, LeftPod, RightPod };

    EnemyBoss10() : GroupedBoss({.achievement = GameServiceIds::achievement_stage_100_clear}) {}

private:
    void onArrival() override {
        BossMoving1();
        swing(LeftSwinger, 1.8F);
        swing(RightSwinger, -1.8F);
    }

    void swing(Phase1Slot slot, float distance) {
        // A skill can take a part before the boss has set itself up.
        if (!OBJ_weaponPhase1[slot]) return;
        tween::localMoveX(*OBJ_weaponPhase1[slot], distance, 1)
            .relative()
            .ease(Ease::InOutQuad)
            .loops(Tween::forever, Loop::Yoyo);
    }

    void onOpening() override {
        descend(object(), 6, 5);
        switchOn({OBJ_weaponPhase2[LeftGun], OBJ_weaponPhase2[RightGun], OBJ_weaponMain[OpenWeapon]});
        armHullGun();
    }

    void onThreshold() override {
        switchOff({OBJ_weaponMain[OpenWeapon], OBJ_weaponPhase2[LeftGun], OBJ_weaponPhase2[RightGun]});
        switchOn({OBJ_weaponMain[EnragedWeapon], OBJ_weaponPhase2[LeftPod], OBJ_weaponPhase2[RightPod]});
    }

    void disarm() override {
        destroySurvivors({OBJ_weaponPhase2[LeftPod], OBJ_weaponPhase2[RightPod]});
        silence(*OBJ_weaponMain[HullGun]);
        switchOff({OBJ_weaponMain[EnragedWeapon]});
    }
};
