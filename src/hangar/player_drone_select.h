/*
 * Adapts the common craft entry to drones by overriding the steps in which they differ from
 * planes. The public wrappers only forward to the base class under the drone's own names, while
 * the base calls back into the overrides for prices, grades and texts.
 */
#pragma once

#include "hangar/craft_entry.h"

/// A drone of the roster. Drones climb a whole grade at a time and are earned by collecting stars.
class PlayerDroneSelect final : public CraftEntry {
public:
    // These are second names for the base class's fields, not copies, so a write through either
    // name is seen by both. Reference members also rule out assigning one entry to another.
    int& NUM_drone = index;
    int& NUM_droneGrade = grade;
    int& NUM_droneLevel = level;
    int& NUM_droneMaxLevel = maxLevel;
    int& NUM_droneUnlock = ownership;
    int& NUM_droneEvolvePiece = evolvePieces;
    int& NUM_needCoinsDrone = levelPrice;
    int& NUM_needGemsDrone = evolveGems;
    int& NUM_needGemsBuyDrone = buyGems;
    /// The stars that earn it.
    int NUM_unlockGoal = 0;

    void DroneSelectStart() { load(); }
    void DroneChoice() { choose(); }
    void DroneText() { fillCard(); }
    void DroneGradeSet() const { refreshButton(); }
    void DroneLevelSave() const { saveLevel(); }
    void DronePieceLoad() const { loadPieces(); }
    void DronePieceSave() const { savePieces(); }
    void GradeCheck_Drone();

    Fleet fleet() const override;
    bool atFinalGrade() const override { return grade >= NUM_MaxGrade; }
    bool nextStepIsWhole() const override { return true; }
    // With no half steps, each evolution raises the limit by the full 20, from 40 to 60 for
    // example.
    int levelsPerStep() const override { return 20; }
    std::string title() const override;
    void applyGradeBonus() const override;
    void reportAchievement() const override;

private:
    void applyGradeStep() override { GradeCheck_Drone(); }
    void climb() override { ++grade; }
    int nextLevelPrice() const override { return droneLevelPrice(level); }
    bool earned() const override;
    std::string unlockCondition() const override;
    void reportLevelUp(int craft, int reachedLevel) const override;
    void fillStats() const override;
    void showSkillIcons() const override;
};
