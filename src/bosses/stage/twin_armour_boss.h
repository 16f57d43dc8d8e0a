#pragma once

#include "bosses/stage/stage_boss.h"

/// A boss whose armour falls in two stages: it opens only when the first pair and then the second are gone.
class TwinArmourBoss : public SlottedBoss {
public:
    enum ArmourSlot { FirstLeft, FirstRight, SecondLeft, SecondRight, FirstWeaponSlot };

protected:
    using SlottedBoss::SlottedBoss;

    virtual void onSecondStage() {}

private:
    Refs<Object> armour() const override { return {OBJ_weapon.begin(), OBJ_weapon.begin() + FirstWeaponSlot}; }
    Refs<Object> keyArmour() const override { return {OBJ_weapon[FirstLeft], OBJ_weapon[FirstRight]}; }

    void onArmourGone() override {
        shakeCamera(0.3F);
        onSecondStage();
        start<&TwinArmourBoss::BossPhase1>();
    }

    Routine BossPhase1() {
        const Refs<Object> secondPair{OBJ_weapon[SecondLeft], OBJ_weapon[SecondRight]};
        co_await seconds(1);
        while (stands(secondPair)) co_await nextPass();
        open();
        start<&TwinArmourBoss::BossPhase2>();
    }

    Routine BossPhase2() { return BossPage1(); }
};
