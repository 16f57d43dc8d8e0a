/*
 * Swaps guns at the opening and at the threshold, and sets the enraged boss roaming. The roaming
 * is a chain: BossMoving2 makes one slide to the side, and its completion starts the endless swing
 * in BossMoving3.
 */
#pragma once

#include "bosses/stage/stage_boss.h"
#include "services/game_service_ids.h"

/// The boss of stage 20. Enraged, it closes in and roams from side to side.
class EnemyBoss02 final : public SlottedBoss {
public:
    enum Slot { Anchor, LeftArmour, RightArmour, OpenGun, SteadyGun, ArmouredGun, SideGuns, EnragedGun, SlotCount };

    EnemyBoss02() : SlottedBoss({.achievement = GameServiceIds::achievement_stage_20_clear}) {}

private:
    Refs<Object> armour() const override { return {OBJ_weapon[LeftArmour], OBJ_weapon[RightArmour]}; }

    void onOpening() override {
        switchOn({OBJ_weapon[OpenGun], OBJ_weapon[SideGuns]});
        switchOff({OBJ_weapon[ArmouredGun]});
    }

    void onThreshold() override {
        switchOff({OBJ_weapon[OpenGun]});
        switchOn({OBJ_weapon[EnragedGun]});
        BossMoving2();
        // Comes after BossMoving2, so that the kill in there cannot end the descent.
        descend(object(), 3, 10);
    }

    void BossMoving2() {
        tween::kill(object());
        tween::moveX(object(), -1.5F, 6).relative().ease(Ease::InOutQuad).onComplete([this] { BossMoving3(); });
    }

    // The target is a position and not an offset: from x = 0 the slide ends at -1.5, and the boss
    // then swings between -1.5 and 3.
    void BossMoving3() { tween::moveX(object(), 3, 10).ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo); }

    void disarm() override {
        switchOff({OBJ_weapon[OpenGun], OBJ_weapon[SteadyGun], OBJ_weapon[SideGuns], OBJ_weapon[EnragedGun]});
    }

    Death death() const override {
        Death own = SlottedBoss::death();
        own.lastBuzz = 5;
        return own;
    }
};
