#pragma once

#include "engine/engine.h"

class CraftEntry;

/// Children of `OBJ_EvolveInfoMenu`.
enum class EvolveInfoPart {
    Title,
    Grade,
    NextGrade,
    MaxLevelCaption,
    MaxLevel,
    NextMaxLevel,
    NewSkillCaption,
    NewSkill,
    RequiredCaption,
    PieceBar,
    Evolve,
    EvolvePlane,
    EvolveDrone,
    DroneOnly,
    EvolveFree,
};
enum class PieceBarPart { Gauge, Count, Button };
enum class EvolveButtonPart { Price, Caption };
/// Children of `OBJ_EvolveMenu`.
enum class CeremonyPart {
    Title = 1,
    MaxLevelCaption,
    OldMaxLevel,
    Counter,
    PlaneEffect,
    DroneEffect,
    NewSkillCaption,
    NewSkill
};

/// The screen that says what an evolution gives and costs, and the ceremony that follows it.
class EvolutionScreens : public virtual Component {
public:
    /// The gems that the player is given towards the very first evolution.
    static constexpr int firstEvolutionGift = 50;

    Ref<Object> OBJ_EvolveInfoMenu, OBJ_EvolveMenu;

    void Go_EvolveInfoMaxLevelBtn();
    /// With `OK_evolve` the pieces are known to suffice, and only the price is shown.
    void Go_EvolveInfoMenu(bool OK_evolve);
    void EvolveCheckGemBtn();
    void EvolveFreeBtn();
    void Go_EvolveMenu();
    void reportEvolveFailure();

private:
    void showNextStep(const CraftEntry& craft) const;
    void showEvolveCost(const CraftEntry& craft, bool priceOnly) const;
    void fillShownCraftsSkill(Object& panel, int grade) const;

    Routine Go_EvolveMenu2();
    void setStageForCeremony();
    Routine countUpMaxLevel(int from, int to);
    Routine revealNewSkill(int grade);
};
