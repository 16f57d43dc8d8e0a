#pragma once

#include <span>
#include <string>

#include "hangar/hangar_screens.h"

/// Where the game keeps one kind of craft.
struct Fleet {
    const char* keyPrefix;
    const char* equippedKey;
    int tabBadge;
    int &equipped, &shown;
    bool& unreportedLevelUp;
    PerCraft<int>&levels, &grades, &pieces;
    std::span<const Ref<Object>> models;
    CraftCard card;
};

/// One craft of the roster, on its hangar button: all that a plane's entry and a drone's have in common.
class CraftEntry : public Component {
public:
    static constexpr int NUM_MaxGrade = finalGrade;

    int index = 0;
    /// Until the first load this is the start grade.
    int grade = 0;
    int level = 0;
    int maxLevel = 0;
    /// 0 locked, 1 earned, 2 paid for with money.
    int ownership = 0;
    int levelPrice = 0;
    int evolvePieces = 0;
    int evolveGems = 0;
    int buyGems = 0;
    Ref<Object> OBJ_evolveIcon, OBJ_unlockIcon, OBJ_lockIcon;

    bool owned() const { return ownership > 0 || index == 0; }
    int pieces() const { return fleet().pieces[index]; }
    /// The saved key of one of this craft's values, such as "playerLevel3" for "Level".
    std::string key(std::string_view value) const;

    virtual Fleet fleet() const = 0;
    virtual bool onHalfStep() const { return false; }
    virtual bool atFinalGrade() const = 0;
    /// Whether the next evolution reaches a new grade rather than a half step.
    virtual bool nextStepIsWhole() const = 0;
    virtual int levelsPerStep() const = 0;
    /// The grade mark and the name.
    virtual std::string title() const = 0;

    void load();
    /// Puts this craft on show in the hangar, and unlocks it if it has been earned.
    void choose();
    void equip();
    /// Makes it owned, with no ceremony.
    void grant();
    void addPieces(int count) const;
    void raiseLevel();
    /// Takes the next step of the grade ladder and uses up its pieces.
    void evolve();

    void fillCard();
    void refreshButton() const;
    virtual void applyGradeBonus() const = 0;
    virtual void reportAchievement() const = 0;

    bool Check_Upgrade();
    void AlarmCheck();

protected:
    void loadPieces() const;
    void savePieces() const;
    void saveLevel() const;
    void SkillCheck() const;
    std::string levelText() const;
    static std::string statText(float value, float bonusPercent);

    virtual void loadExtras() {}
    virtual void onGranted() const {}
    virtual void applyGradeStep() = 0;
    virtual void climb() = 0;
    virtual int nextLevelPrice() const = 0;
    virtual bool earned() const = 0;
    virtual std::string unlockCondition() const = 0;
    virtual void reportLevelUp(int craft, int reachedLevel) const = 0;
    virtual void fillStats() const = 0;
    virtual void showSkillIcons() const = 0;

private:
    void onEnable() override { refreshButton(); }
    void unlockByProgress();
    void showLockPanel() const;
};
