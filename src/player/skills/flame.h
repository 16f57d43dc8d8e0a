#pragma once

#include "engine/engine.h"

/// Phoenix's flame-thrower: two seconds of fire in every five, for as long as the plane flies.
class PlayerSkill07_FireFlame final : public Component {
public:
    Ref<Object> OBJ_FireEffect;
    Ref<Object> OBJ_damageColider;
    Ref<AudioSource> AS_Frie;

private:
    void onEnable() override { start<&PlayerSkill07_FireFlame::burn>(); }
    /// A flame cut short must not burn unseen when the plane comes back.
    void onDisable() override { OBJ_damageColider->hide(); }
    Routine burn();
};

/// The flame's reach. It hurts one enemy at most every tenth of a second.
class PlayerSkill07_FireFlameDamage final : public Component {
public:
    bool OK_damage = true;

private:
    void onEnable() override;
    void onTriggerStay(Collider& other) override;
    void delayDamage() { OK_damage = true; }
};
