#pragma once

#include "player/skills/player_skill.h"

/// Mantis's crescent: it cuts through enemies and swallows their fire.
class PlayerSkill03 final : public PlayerSkill {
public:
    int NUM_speed = 20;

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    void fire();
};

/// One missile of Arbalest's swarm.
class PlayerSkill04 final : public PlayerSkill {
public:
    PlayerSkill04() { NUM_SkillAtk = 3; }

    /// Negative, like that of everything that homes.
    float NUM_speed = -15;
    float NUM_homingSpeed = 15;

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    Routine Homing();
    void RotateToTarget();

    Ref<Object> Target;
};

/// One of Phoenix's firebirds: it bursts on the first enemy in its way.
class PlayerSkill07 final : public PlayerSkill {
public:
    PlayerSkill07() { NUM_SkillAtk = 6; }

    Template Eff_hitSkill;

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

    Refs<Object> pooledEffect_skill;
};

/// Zenith's star: it drifts up the screen, swallowing fire and stopping beams.
class PlayerSkill08 final : public PlayerSkill {
public:
    PlayerSkill08() { NUM_SkillAtk = 40; }

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};
