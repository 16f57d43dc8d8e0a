#pragma once

#include "engine/engine.h"

/// What the objects that ultimates release have in common: they hurt enemies whatever their shields, and some eat
/// projectiles or stop laser beams.
class PlayerSkill : public Component {
public:
    /// Damage as a multiple of the run's attack.
    int NUM_SkillAtk = 0;
    Template Eff_destroyBullet;
    Template Eff_destroyMissile;
    /// For the skills that stop beams: the shield that does it, which lives beside the skill object.
    Template OBJ_FireShield;

protected:
    void onDisable() override;

    /// Whether the collider is that of a living enemy, in play.
    static bool isPrey(const Collider& other);
    void hitEnemy(Collider& enemy) const;
    /// Whether the collider was that of an enemy projectile, which is now gone.
    bool eatProjectile(Collider& other);
    Object& GetPooledObject();
    Object& GetPooledObject_Missile();
    void SkillOff() { object().hide(); }
    Routine FireShield();

private:
    Refs<Object> pooledEffect;
    Refs<Object> pooledEffect_Missile;
    Ref<Object> OBJ_FireShieldTemp;
};
