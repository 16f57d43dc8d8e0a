#pragma once

#include "bosses/stage/stage_boss.h"

/// The boss of the first stage. It is beaten at half its hit points and sinks away, with no slow motion. While it is
/// open the plane's damage is capped, so that a veteran sees the fight too.
class EnemyBoss01_level1 final : public SlottedBoss {
public:
    enum Slot { MainGun, LeftArmour, RightArmour, OpenGun, LeftHardGun, RightHardGun, SlotCount };
    enum MainWeaponLook { Capped, Bared };
    enum Smoke { DefeatSmoke, OpeningSmoke };

    std::array<Ref<Object>, 2> OBJ_mainWeapon;
    std::array<Ref<Object>, 2> OBJ_DestroySmoke;
    Ref<Object> OBJ_DestroyMainGun;

    EnemyBoss01_level1() : SlottedBoss(Traits{}) {}

private:
    Routine BossSetting() override;
    Routine BossPage1();
    Routine BossDestroy() override;

    Refs<Object> armour() const override { return {OBJ_weapon[LeftArmour], OBJ_weapon[RightArmour]}; }
    void onOpening() override;
    void onThreshold() override;
    void disarm() override;
    void recordDefeat();

    bool beaten_ = false;
};
