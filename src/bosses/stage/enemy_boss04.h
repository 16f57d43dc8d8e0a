/*
 * Arms a different set of guns at each stage of the fight: the side guns at the second stage, the
 * pods and the open gun at the opening, and the enraged gun at the threshold. The turret's pursuit
 * starts with the opening.
 */
#pragma once

#include "bosses/stage/twin_armour_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 40. Each layer that it loses uncovers other guns, and once it is open its turret follows the
/// plane.
class EnemyBoss04 final : public TwinArmourBoss {
public:
    // These number the entries of OBJ_weapon from FirstWeaponSlot on, so a change of order here
    // needs the same change in that list.
    enum Slot { LeftGun = FirstWeaponSlot, RightGun, LeftPod, RightPod, OpenGun, EnragedGun, Turret, SlotCount };

    EnemyBoss04() : TwinArmourBoss({.achievement = GameServiceIds::achievement_stage_40_clear}) {}

private:
    Object& mainWeapon() const override { return *OBJ_weapon[Turret]; }
    void onSecondStage() override { switchOn({OBJ_weapon[LeftGun], OBJ_weapon[RightGun]}); }

    void onOpening() override {
        switchOff({OBJ_weapon[LeftGun], OBJ_weapon[RightGun]});
        switchOn({OBJ_weapon[LeftPod], OBJ_weapon[RightPod], OBJ_weapon[OpenGun]});
        start<&EnemyBoss04::PlayerHoming>();
    }

    void onThreshold() override {
        switchOff({OBJ_weapon[OpenGun]});
        switchOn({OBJ_weapon[EnragedGun]});
        bob(4, 3);
    }

    void disarm() override {
        destroySurvivors({OBJ_weapon[LeftPod], OBJ_weapon[RightPod]});
        switchOff({OBJ_weapon[EnragedGun]});
    }

    Routine PlayerHoming() { return track(OBJ_weapon[Turret], 3); }
};
