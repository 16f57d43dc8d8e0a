#pragma once

#include "engine/engine.h"

/// Makes the Enemy beside it a bomb: it glows as its fuse runs out, then bursts into a ring of bullets.
class EnemyBomb final : public Component {
public:
    int NUM_BulletType = 0;
    /// The bullets of the burst on Easy, Normal and Hard.
    int Num_bullet1 = 0, Num_bullet2 = 0, Num_bullet3 = 0;
    /// Seconds until the glow begins. The burst comes about two seconds after that.
    float NUM_DestroyTime = 5;
    Ref<Sprite> RD;
    /// Lights a booster after four seconds, and bursts with milder bullets below Hard.
    bool BombType2 = false;
    Ref<Object> OBJ_boosterEff;

    void BombFire();

private:
    void onStart() override;
    Routine BombDestroyTimer();
    Routine Bomb2Effect();
};
