#pragma once

#include "bosses/stage/stage_boss.h"

/// The boss of stage 60. It sweeps fans of bullets from first to last, and brings a sub-boss that shares its shield.
class EnemyBoss06 final : public SlottedBoss {
public:
    enum Slot { LeftArmour, RightArmour, FirstFan, SubBoss, MainWeapon, SecondFan, SlotCount };

    EnemyBoss06();

private:
    Refs<Object> armour() const override { return {OBJ_weapon[LeftArmour], OBJ_weapon[RightArmour]}; }
    Object& mainWeapon() const override { return *OBJ_weapon[MainWeapon]; }
    Object& thresholdAnchor() const override { return *OBJ_weapon[FirstFan]; }
    void onArrival() override;
    void onArmourPass() override { shieldSubBoss(true); }
    void onArmourGone() override;
    void onOpening() override;
    void onThreshold() override;
    void disarm() override;

    void shieldSubBoss(bool shielded);
    Routine BossPhase2();
    /// The sub-boss rises and sinks.
    Routine BossFire3();
    /// The sweeps before the threshold, there and back, and after it: there, back and there again.
    Routine BossFire1_1();
    Routine BossFire1_2();
    Routine BossFire2_1();
    Routine BossFire2_2();
    Routine BossFire2_3();
};
