#pragma once

#include "engine/engine.h"

/// The plane in play and the values it flies with.
class RunStats : public virtual Component {
public:
    float NUM_playerAtk = 0;
    float NUM_playerAtkMissile = 0;
    float NUM_playerExtraAtk = 0;
    float NUM_playerHp = 0;
    float NUM_playerAddAtk = 0;
    float NUM_playerAddAtk2 = 0;
    float NUM_playerAddDef = 0;
    float NUM_playerAddDef2 = 0;
    float NUM_droneAddAtk = 0;
    float NUM_MagnetMeter = 2;
    bool OK_playerDamage = false;
    bool OK_resurrect = false;

    Ref<Object> OBJ_Player;
    Ref<Object> Target;
    Ref<Object> Eff_HpItem;
    Ref<Object> Eff_shieldOn;
    Ref<Object> Eff_shieldOff;
    Ref<Object> Eff_bombGet;
    std::array<Ref<Object>, 8> OBJ_AllPlayer;
    std::array<Ref<Object>, 8> OBJ_DroneGamePlay;
    Refs<Object> OBJ_EnemiesTarget;
    Refs<Object> Eff_playerExplosion;
};
