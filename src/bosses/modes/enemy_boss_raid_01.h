#pragma once

#include "bosses/modes/raid_attacks.h"

/// The raid boss. It has no armour and keeps its wounds from run to run. A chain of five watchers changes its weapons
/// as its hit points fall, and a wounded boss enters the chain where the last run left it.
class EnemyBossRaid_01 final : public RaidAttacks {
public:
    float NUM_bossTargetHp1 = 0;
    float NUM_bossTargetHp1_2 = 0;
    float NUM_bossTargetHp2 = 0;
    float NUM_bossTargetHp3 = 0;
    float NUM_bossTargetHp3_2 = 0;
    /// The hit points above 70 %, those from 40 % to 70 %, and the rest.
    std::array<Ref<Slider>, 3> BossHpSlider;
    Ref<Label> TXT_BossHpPhase;
    /// The weapons of the stretches above 90 %, from 90 % to 70 %, and from 70 % to 40 %.
    Refs<Object> OBJ_weaponType0;
    Refs<Object> OBJ_weaponType1;
    Refs<Object> OBJ_weaponType2;

private:
    void onCreate() override;
    void onStart() override { start<&EnemyBossRaid_01::BossResume>(); }
    void onDestroy() override { SaveBossDamage(); }

    Routine BossResume();
    void enterChain();
    void SaveBossDamage();

    /// A watcher with `next` unset is already past its threshold, and changes weapons without a show.
    Routine MainShot_01();
    Routine MainShot_01_2(bool next);
    Routine MainShot_02(bool next);
    Routine MainShot_03(bool next);
    Routine MainShot_03_2(bool next);
    Routine BossDestroy();
    Routine watchDownTo(float threshold, int phase);
    void showBars();
    void NextWeapon() { announcePhase(*OBJ_mainWeapon[Turret]); }

    /// The raid period in which this run began.
    int period_ = 0;
    bool resumed_ = false;
};
