#pragma once

#include "bosses/boss.h"

/// The quarry of the first special mission. It dives out of reach and surfaces to fight, in a cycle of 30 s. The
/// mission watches its bar and tells it when to die.
class EnemyBossMode_01 final : public Boss {
public:
    enum Gun { MainGun, SecondGun };

    std::array<Ref<Object>, 2> OBJ_weapone;
    Ref<Slider> slider_bossHp;
    Ref<Sprite> Ren_boss;

    Routine BossDestroy();
    void BossDestroyStart() { start<&EnemyBossMode_01::BossDestroy>(); }

private:
    void onStart() override { BossEntry(); }
    void BossEntry();
    void Moving_1();
    void Moving_2();
    Routine BossMoving();
    void Plane_Up();
    void Plane_Down();
    void setHittable(bool hittable);
    void disarm() override;

    int NUM_difficulty = 0;
};
