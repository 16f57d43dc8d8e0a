#pragma once

#include "player/skills/player_skill.h"

/// A ship that an ultimate calls in: it sways and shoots for a while, then climbs away.
class Escort : public PlayerSkill {
public:
    /// Carries the gun, a PlayerDronFire.
    Ref<Object> OBJ_fire;

protected:
    void serve(float sway, float duration);

private:
    void onDisable() override;
    void EndMoving();
    void DronOff() { SkillOff(); }
};

/// Mistral's gunship.
class PlayerSkill02 final : public Escort {
private:
    void onEnable() override;
};

/// Bastion's guardian, whose barrier swallows fire and stops beams.
class PlayerSkill06 final : public Escort {
public:
    Ref<AudioSource> AS_Damage;
    Ref<Object> OBJ_dron;
    Ref<Sprite> RD;

    /// Flinches.
    void HitRocket();

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void HitColorChange();
    void HitColorOriginal() { RD->silhouette = false; }
};
