#pragma once

#include "hangar/craft_entry.h"

/// A plane of the roster. Planes climb the grades by half steps and are earned by clearing stages.
class PlayerSelect final : public CraftEntry {
public:
    int& NUM_player = index;
    int& NUM_playerGrade = grade;
    int& NUM_playerLevel = level;
    int& NUM_playerMaxLevel = maxLevel;
    int& NUM_playerUnlock = ownership;
    int& NUM_playerEvolvePiece = evolvePieces;
    int& NUM_needCoins = levelPrice;
    int& NUM_needGems = evolveGems;
    int& NUM_needGemsBuyPlayer = buyGems;
    int NUM_playerGradePlus = 0;
    /// The plane is earned when this stage has more stars than this difficulty's number.
    int NUM_unlockStage = 0;
    int NUM_unlockDifficult = 2;

    void PlayerSelectStart();
    void showLevelInLobby() const;
    void PlayerChoice() { choose(); }
    void PlayerText() { fillCard(); }
    void PlayerGradeSet() const { refreshButton(); }
    void PlayerLevelSave() const { saveLevel(); }
    void AirplanePieceLoad() const { loadPieces(); }
    void AirplanePieceSave() const { savePieces(); }
    void GradeCheck();
    void Check_NeedGem();
    /// Announces that the plane has been earned. The pop-up's buttons unlock it.
    void Unlock_PlaneFree();

    Fleet fleet() const override;
    bool onHalfStep() const override { return NUM_playerGradePlus != 0; }
    bool atFinalGrade() const override { return grade >= NUM_MaxGrade && onHalfStep(); }
    bool nextStepIsWhole() const override { return onHalfStep(); }
    int levelsPerStep() const override { return 10; }
    std::string title() const override;
    void applyGradeBonus() const override;
    void reportAchievement() const override;

private:
    void loadExtras() override;
    void onGranted() const override;
    void applyGradeStep() override;
    void climb() override;
    int nextLevelPrice() const override;
    bool earned() const override;
    std::string unlockCondition() const override;
    void reportLevelUp(int craft, int reachedLevel) const override;
    void fillStats() const override;
    void showSkillIcons() const override;
};
