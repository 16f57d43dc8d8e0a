#pragma once

#include "bosses/boss.h"

/// The course of a stage boss's fight: shielded while its armour stands, then open, then enraged from a share of its
/// hit points on, then dead. Each boss fills in which weapons come and go at those moments.
class StageBoss : public Boss {
public:
    float NUM_bossTargetHp = 0;
    /// Shown from the opening on, and from the threshold on.
    Ref<Object> core;
    Ref<Object> fires;

protected:
    struct Traits {
        std::string_view achievement;
        float threshold = 0.5F;
        float sway = -1;
    };

    explicit StageBoss(Traits traits) : traits_(traits) {}

    /// Set-up, armour watch and opening.
    virtual Routine BossSetting();
    /// Waits for the threshold.
    Routine BossPage1();
    /// Waits for the last hit point.
    virtual Routine BossDestroy();
    void BossMoving1() { sway(traits_.sway); }

    /// The parts whose loss jolts the boss.
    virtual Refs<Object> armour() const = 0;
    /// The parts that end the armour watch when all are gone.
    virtual Refs<Object> keyArmour() const { return armour(); }
    virtual Object& mainWeapon() const = 0;
    virtual Death death() const;

    virtual void onArrival() { BossMoving1(); }
    /// At every pass of the armour watch that does not end it.
    virtual void onArmourPass() {}
    virtual void onPartLost() {}
    /// By default the boss opens at once and waits for its threshold.
    virtual void onArmourGone();
    virtual void onOpening() {}
    virtual void onThreshold() = 0;
    virtual Object& thresholdAnchor() const { return mainWeapon(); }

    void setUp();
    Routine watchArmour();
    /// Whether any of these parts is left. Skills hurt through the shield, so a boss can be emptied under its armour;
    /// the armour then falls with it, or nothing would ever clear the stage.
    bool stands(const Refs<Object>& parts);
    void dropShield();
    void open();
    Routine watchThreshold();

private:
    void onStart() override { start<&StageBoss::BossSetting>(); }
    void joltForLostParts();

    Traits traits_;
    std::array<bool, 4> OK_weaponDestroy{};
};

/// A stage boss that keeps its armour and weapons in one numbered list.
class SlottedBoss : public StageBoss {
public:
    Refs<Object> OBJ_weapon;

protected:
    using StageBoss::StageBoss;

    Object& mainWeapon() const override { return *OBJ_weapon[0]; }
};

/// A stage boss that keeps them in groups: the body's own weapons, the first armour, and what comes out later.
class GroupedBoss : public StageBoss {
public:
    enum MainSlot { OpenWeapon, HullGun, EnragedWeapon };

    Refs<Object> OBJ_weaponMain;
    Refs<Object> OBJ_weaponPhase1;
    Refs<Object> OBJ_weaponPhase2;

protected:
    using StageBoss::StageBoss;

    Refs<Object> armour() const override { return OBJ_weaponPhase1; }
    Object& mainWeapon() const override { return *OBJ_weaponMain[OpenWeapon]; }
    /// The hull gun is in sight all along, so it is its component that is switched.
    void armHullGun();
};
