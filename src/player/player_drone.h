#pragma once

#include "engine/engine.h"

/// A drone: when shown it arms the plane with its missiles and then follows it.
class PlayerDrone final : public Component {
public:
    Template OBJ_bullet;
    Template OBJ_DroneHitEffect;
    float NUM_atkDrone = 1;
    Refs<Object> POS_missilePosition;

private:
    void onEnable() override { DroneSetting(); }

    void DroneSetting();
    void EnamyHitEffect();
    void DroneHitEffectSetting();
    Routine StartPlayerDron();

    Refs<Object> pooled_DroneHitEff;
};
