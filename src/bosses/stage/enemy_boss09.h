/*
 * Splits the fight's weapons over the three groups of GroupedBoss and adds a relay of fans. At the
 * threshold MainFire2_L starts; it and MainFire2_R then start each other, with a sweep and a rest
 * in each, until disarm stops both.
 */
#pragma once

#include "bosses/fan_sweep.h"
#include "bosses/stage/stage_boss.h"
#include "core/game_mnger.h"
#include "services/game_service_ids.h"
#include "world/guns/enemy_fire.h"

/// The boss of stage 90. Two ornaments come away with its pods as it opens; enraged, it sweeps fans from either side.
class EnemyBoss09 final : public GroupedBoss {
public:
    // Shares OBJ_weaponMain with the base's MainSlot. LeftFan has the same number as
    // EnragedWeapon, 2, so the enraged gun must be reached through EnragedGun, which is 4.
    enum OwnMainSlot { LeftFan = 2, RightFan, EnragedGun };
    enum Phase1Slot { LeftArmour, RightArmour, LeftAttachment, RightAttachment };
    enum Phase2Slot { LeftPod, RightPod };

    EnemyBoss09() : GroupedBoss({.achievement = GameServiceIds::achievement_stage_90_clear}) {}

private:
    // The inherited list would be the whole group, and the two attachments in it would then keep
    // the armour watch going after the armour is lost.
    Refs<Object> armour() const override { return {OBJ_weaponPhase1[LeftArmour], OBJ_weaponPhase1[RightArmour]}; }

    void onOpening() override {
        switchOn({OBJ_weaponPhase2[LeftPod], OBJ_weaponPhase2[RightPod]});
        // From here on the ornaments move with the pods.
        OBJ_weaponPhase1[LeftAttachment]->setParent(*OBJ_weaponPhase2[LeftPod]);
        OBJ_weaponPhase1[RightAttachment]->setParent(*OBJ_weaponPhase2[RightPod]);
        armHullGun();
        switchOn({OBJ_weaponMain[OpenWeapon]});
    }

    void onThreshold() override {
        switchOff({OBJ_weaponMain[OpenWeapon]});
        switchOn({OBJ_weaponMain[EnragedGun], OBJ_weaponMain[LeftFan], OBJ_weaponMain[RightFan]});
        start<&EnemyBoss09::MainFire2_L>();
        bob(3, 3);
    }

    void disarm() override {
        destroySurvivors({OBJ_weaponPhase2[LeftPod], OBJ_weaponPhase2[RightPod]});
        silence(*OBJ_weaponMain[HullGun]);
        switchOff({OBJ_weaponMain[EnragedGun], OBJ_weaponMain[LeftFan], OBJ_weaponMain[RightFan]});
        // Either side may be in the middle of its turn, and one left running would start the
        // other.
        stop<&EnemyBoss09::MainFire2_R>();
        stop<&EnemyBoss09::MainFire2_L>();
    }

    Routine MainFire2_L() {
        co_await sweepAndRest(LeftFan, FanSweep::FromLeft);
        start<&EnemyBoss09::MainFire2_R>();
    }

    Routine MainFire2_R() {
        co_await sweepAndRest(RightFan, FanSweep::FromRight);
        start<&EnemyBoss09::MainFire2_L>();
    }

    Routine sweepAndRest(OwnMainSlot slot, FanSweep::Start from) {
        auto& gun = OBJ_weaponMain[slot]->get<EnemyFire>();
        auto& report = gun.get<AudioSource>();
        // Muted before the sweep is handed this source; nothing here turns the sound on again.
        if (GM->NUM_sfx == 1) report.setMuted(true);
        // Read before the sweep, so the pause has the length that the gun was set to when its turn
        // began.
        const float rest = gun.SemiAutoShotTime;
        co_await fanSweep(gun, {.from = from, .firstWait = 0.5F, .turnsGun = true, .report = &report});
        co_await seconds(rest);
    }
};
