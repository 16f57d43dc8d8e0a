#pragma once

#include "player/bomb_sorties.h"

/// The bomb and skill buttons: their gauges, the bombs in hand, and the hints of the first flight.
class BombAndSkill : public BombSorties {
public:
    /// The child of either button that points it out to a new player.
    static constexpr int buttonHint = 0;

    int NUM_bombItem = 0;
    /// As a multiple of NUM_playerAtk.
    float NUM_bombDamage = 30;
    /// This run's one quick refill of the skill gauge has been used.
    bool OK_usedCooltimeReset = false;

    Ref<Button> BTN_bomb;
    Ref<Button> BTN_skill;
    Ref<Slider> BombSlider;
    Ref<Slider> SkillSlider;
    Ref<Label> TXT_bombItem;
    std::array<Ref<Object>, 3> OBJ_BuffIcon;

    void Skill_Bomb01();
    void Skill_Powup01();
    void gainBomb();
    void ShieldOff();
    void On_BuffText();

    Routine BombCooltime();
    Routine SkillCooltime();
    Routine Tutorial_Bomb();

private:
    void Skill_BombShieldOff();
    void Off_BuffText() { showBuffTexts(false); }
    void showBuffTexts(bool shown);
};
