/*
 * Fills in the hooks of SlottedBoss with the weapon changes of one stage boss. One gun fires from
 * behind the armour and gives way to two others at the opening; at the threshold another takes the
 * main gun's place and the boss descends.
 */
#pragma once

#include "bosses/stage/stage_boss.h"
#include "frontend/vibration.h"
#include "services/game_service_ids.h"

/// The boss of stage 10. It holds still until it is enraged, and then closes in once.
class EnemyBoss01 final : public SlottedBoss {
public:
    // EnragedGun is 4 and SlotCount 8, so slots 5 and 6 exist without a name.
    enum Slot { MainGun, LeftArmour, RightArmour, OpenGuns, EnragedGun, ArmouredGun = 7, SlotCount };

    EnemyBoss01() : SlottedBoss({.achievement = GameServiceIds::achievement_stage_10_clear}) {}

private:
    Refs<Object> armour() const override { return {OBJ_weapon[LeftArmour], OBJ_weapon[RightArmour]}; }
    void onArrival() override { switchOn({OBJ_weapon[ArmouredGun]}); }

    void onOpening() override {
        switchOn({OBJ_weapon[MainGun], OBJ_weapon[OpenGuns]});
        switchOff({OBJ_weapon[ArmouredGun]});
    }

    void onThreshold() override {
        Vibration::CreateOneShot(20);
        switchOff({OBJ_weapon[MainGun]});
        switchOn({OBJ_weapon[EnragedGun]});
        descend(object(), 3, 10);
    }

    void disarm() override { switchOff({OBJ_weapon[OpenGuns], OBJ_weapon[EnragedGun]}); }

    Death death() const override {
        Death own = SlottedBoss::death();
        own.greatBlastOffset = {0, 0, -1};
        // A descent of 10 s that is still running at the kill goes on during the death.
        own.halts = false;
        return own;
    }
};
