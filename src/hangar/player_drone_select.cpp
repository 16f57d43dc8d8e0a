/*
 * Supplies the drone side of what CraftEntry leaves open: where drones keep their state, what a
 * grade step costs, how a drone is earned and which bonuses and texts it shows. Values shared with
 * the planes are kept in GM.
 */
#include "hangar/player_drone_select.h"

#include "core/game_mnger.h"
#include "hangar/hangar_texts.h"
#include "services/social_mnger.h"

Fleet PlayerDroneSelect::fleet() const {
    return {.keyPrefix = "drone",
            .equippedKey = "currentDrone",
            .tabBadge = Alarm::DroneUpgrade,
            .equipped = GM->NUM_currentDrone,
            .shown = GM->NUM_tempUiDrone,
            .unreportedLevelUp = GM->OK_upgradeDrone,
            .levels = GM->NUM_DroneLevel,
            .grades = GM->NUM_DroneGrade,
            .pieces = GM->NUM_DronePiece,
            .models = GM->OBJ_DroneUi,
            .card = GM->droneCard()};
}

void PlayerDroneSelect::GradeCheck_Drone() {
    const GradeStep step = droneGradeStep(grade);
    maxLevel = step.maxLevel;
    evolvePieces = step.pieces;
    evolveGems = step.gems;
}

bool PlayerDroneSelect::earned() const { return GM->NUM_stars >= NUM_unlockGoal; }

std::string PlayerDroneSelect::unlockCondition() const {
    return formatText("{} ({}/{})", GM->LocalMng->STR_upgrade[UpgradeText::CollectStars], GM->NUM_stars,
                      NUM_unlockGoal);
}

std::string PlayerDroneSelect::title() const {
    // A grade outside the ladder takes the name of the nearest end instead of reading past the
    // list.
    return GM->LocalMng->STR_playerGrade[std::clamp(grade, 0, finalGrade)] + GM->LocalMng->STR_droneName[index];
}

// The bonus also depends on the equipped plane, so it goes stale when that plane changes. Attack
// and hit points go into the second pair of bonus fields, which PlayerSelect::fillStats adds to
// the plane's own.
void PlayerDroneSelect::applyGradeBonus() const {
    const GradeBonus bonus = droneGradeBonus(index, grade, GM->NUM_currentPlayer);
    GM->NUM_playerAddAtk2 = bonus.attack;
    GM->NUM_playerAddDef2 = bonus.hitPoints;
    GM->NUM_droneAddAtk = bonus.droneAttack;
}

void PlayerDroneSelect::fillStats() const {
    // Level 20 gives 160. The bonus shown beside it is whatever applyGradeBonus last stored.
    GM->NUM_playerAtkMissile = static_cast<float>(level * 8);
    GM->TXT_droneAtk->setText(statText(GM->NUM_playerAtkMissile, GM->NUM_droneAddAtk));
}

void PlayerDroneSelect::showSkillIcons() const { GM->Set_SkillDroneIcon(index); }

void PlayerDroneSelect::reportAchievement() const { GM->social->SetAchievement_drone(); }

void PlayerDroneSelect::reportLevelUp(int craft, int reachedLevel) const {
    GM->social->Event_DroneLevelUp(craft, reachedLevel);
}
