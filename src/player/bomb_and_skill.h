#pragma once

#include "engine/engine.h"

/// The bomb and ultimate buttons with their gauges.
class BombAndSkill : public virtual Component {
public:
    int NUM_bombItem = 0;
    float NUM_bombDamage = 0;
    bool OK_usedCooltimeReset = false;
    Ref<Button> BTN_bomb;
    Ref<Button> BTN_skill;
    Ref<Slider> BombSlider;
    Ref<Slider> SkillSlider;
    Ref<Label> TXT_bombItem;
    Refs<Object> Eff_playerBomb;
};
