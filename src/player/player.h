#pragma once

#include "engine/engine.h"

/// The plane in play.
class Player final : public Component {
public:
    bool OK_shield = false;
    bool OK_ItemShield = false;
    bool OK_Pdestroyed = false;
    bool OK_SkillFire = false;
    float NUM_resultAtk = 0;
    float NUM_atkMissile = 0;
    float NUM_resultMissileAtk = 0;
    void ShieldItemOff() {}
    void DamageCheck(float /*enemyAtk*/) {}
};
