#pragma once

#include "bosses/stage/stage_boss.h"

/// The plan that several bosses share: two main guns that take turns, one pair of armour parts, and a pair of weapon
/// pods that come out later and can be shot down.
class PodBoss : public SlottedBoss {
public:
    enum Slot { FirstGun, SecondGun, LeftArmour, RightArmour, LeftPod, RightPod, SideGuns, SteadyGun, SlotCount };

protected:
    using SlottedBoss::SlottedBoss;

    Refs<Object> armour() const override { return {OBJ_weapon[LeftArmour], OBJ_weapon[RightArmour]}; }

    void deployPods() { switchOn({OBJ_weapon[LeftPod], OBJ_weapon[RightPod]}); }
    void stowPods() { switchOffSurvivors({OBJ_weapon[LeftPod], OBJ_weapon[RightPod]}); }
    void destroyPods() { destroySurvivors({OBJ_weapon[LeftPod], OBJ_weapon[RightPod]}); }

    void changeMainGun() {
        switchOff({OBJ_weapon[FirstGun]});
        switchOn({OBJ_weapon[SecondGun]});
    }
};
