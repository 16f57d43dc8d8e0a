#pragma once

#include "engine/engine.h"

/// The entries of Eff_playerExplosion.
enum PlayerExplosion { DeathBlast, MissileBlast, BossDeathBlast, BossArmourBlast, RevivalBurst };

/// The flying craft, their combat numbers in this run, and the effects that play on them.
class RunStats : public virtual Component {
public:
    /// Damage of one shot, one drone missile, and one lick of the flame.
    float NUM_playerAtk = 0;
    float NUM_playerAtkMissile = 0;
    float NUM_playerExtraAtk = 0;
    float NUM_playerHp = 0;
    /// The hangar's bonuses in percent: to attack, to hit points and to the drone's attack.
    float NUM_playerAddAtk = 0;
    float NUM_playerAddAtk2 = 0;
    float NUM_playerAddDef = 0;
    float NUM_playerAddDef2 = 0;
    float NUM_droneAddAtk = 0;
    /// How near a pick-up must be to fly to the plane.
    float NUM_MagnetMeter = 2;
    /// The plane has been hurt in this run.
    bool OK_playerDamage = false;
    /// A top-grade plane has used this run's one revival.
    bool OK_resurrect = false;

    Ref<Object> OBJ_Player;
    std::array<Ref<Object>, 8> OBJ_AllPlayer;
    std::array<Ref<Object>, 8> OBJ_DroneGamePlay;
    /// What enemies aim at and the drone follows.
    Ref<Object> Target;
    /// What homing missiles choose from as they are launched.
    Refs<Object> OBJ_EnemiesTarget;
    /// Each drone keeps its own missiles, whichever plane it flies with.
    std::array<Refs<Object>, 8> pooledDroneMissile;

    Refs<Object> Eff_playerExplosion;
    Ref<Object> Eff_HpItem;
    Ref<Object> Eff_shieldOn;
    Ref<Object> Eff_shieldOff;
    Ref<Object> Eff_bombGet;
};
