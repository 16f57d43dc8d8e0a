/*
 * Supplies the plane side of what CraftEntry leaves open, and the pop-up for a plane given for
 * free. Unlike drones, planes climb in half steps, so grade and NUM_playerGradePlus together give
 * the position on the ladder. Limits, prices and titles are looked up from that pair and have to
 * be refreshed after a climb.
 */
#include "hangar/player_select.h"

#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "core/stage_table.h"
#include "hangar/hangar_texts.h"
#include "services/social_mnger.h"

Fleet PlayerSelect::fleet() const {
    return {.keyPrefix = "player",
            .equippedKey = "currentPlayer",
            .tabBadge = Alarm::PlaneUpgrade,
            .equipped = GM->NUM_currentPlayer,
            .shown = GM->NUM_tempUiPlayer,
            .unreportedLevelUp = GM->OK_upgradePlane,
            .levels = GM->NUM_PlayerLevel,
            .grades = GM->NUM_PlayerGrade,
            .pieces = GM->NUM_AirplanePiece,
            .models = GM->OBJ_AllPlayerUI,
            .card = GM->planeCard()};
}

void PlayerSelect::PlayerSelectStart() {
    load();
    // Every plane loads through here, but the lobby label belongs to the equipped one alone.
    if (index == GM->NUM_currentPlayer) showLevelInLobby();
}

void PlayerSelect::showLevelInLobby() const { GM->TXT_playerLevelLobby->setText(levelText()); }

void PlayerSelect::loadExtras() {
    // Without a saved value the field keeps the one it already had.
    if (Prefs::HasKey(key("GradePlus"))) NUM_playerGradePlus = Prefs::GetInt(key("GradePlus"));
}

void PlayerSelect::onGranted() const {
    // Plane 0 has no unlock icon, so the icons are shifted by one: plane 3 uses icon 2. An empty
    // slot is skipped.
    if (index > 0 && GM->OBJ_unlockPlaneIcon[index - 1]) GM->OBJ_unlockPlaneIcon[index - 1]->hide();
}

void PlayerSelect::GradeCheck() {
    if (const auto step = planeGradeStep(grade, onHalfStep())) {
        maxLevel = step->maxLevel;
        evolvePieces = step->pieces;
    }
}

// Where the table has no further step, GradeCheck keeps its old values, but the price is replaced,
// so that the cost of an earlier step cannot linger.
void PlayerSelect::Check_NeedGem() {
    const auto step = planeGradeStep(grade, onHalfStep());
    evolveGems = step ? step->gems : unpayableGems;
}

void PlayerSelect::applyGradeStep() {
    GradeCheck();
    Check_NeedGem();
}

// Two climbs make one grade: from 2 the first gives 2 with the half mark, and the second gives 3
// with the mark cleared. The new mark is saved at once.
void PlayerSelect::climb() {
    if (onHalfStep()) ++grade;
    NUM_playerGradePlus = onHalfStep() ? 0 : 1;
    Prefs::SetInt(key("GradePlus"), NUM_playerGradePlus);
}

int PlayerSelect::nextLevelPrice() const { return Roster::Get_UpgradeCoin(level); }

// Difficulties count from 0 and stars from 1, hence the strict comparison: difficulty 0 needs at
// least one star on the stage, difficulty 2 needs three.
bool PlayerSelect::earned() const { return Prefs::GetInt(stages::starsKey(NUM_unlockStage)) > NUM_unlockDifficult; }

std::string PlayerSelect::unlockCondition() const {
    const LocalizingMnger& texts = *GM->LocalMng;
    return formatText("{}{}(<color=#FF00C9>{}</color>) {}", texts.STR_upgrade[UpgradeText::BeforeStage],
                      NUM_unlockStage, texts.STR_gameMenu[GameMenuText::FirstDifficulty + NUM_unlockDifficult],
                      texts.STR_upgrade[UpgradeText::AfterStage]);
}

std::string PlayerSelect::title() const {
    const LocalizingMnger& texts = *GM->LocalMng;
    const auto& marks = onHalfStep() ? texts.STR_playerGradePlus : texts.STR_playerGrade;
    return marks[std::clamp(grade, 0, finalGrade)] + texts.STR_playerName[index];
}

void PlayerSelect::applyGradeBonus() const {
    const GradeBonus bonus = planeGradeBonus(index, grade);
    GM->NUM_playerAddAtk = bonus.attack;
    GM->NUM_playerAddDef = bonus.hitPoints;
}

void PlayerSelect::fillStats() const {
    GM->NUM_playerAtk = static_cast<float>(level * 8);
    GM->NUM_playerHp = static_cast<float>(level * 4);
    // The second bonus of each pair comes from the drone, so both crafts' applyGradeBonus must
    // have run for the sums to be current.
    GM->TXT_playerAtk->setText(statText(GM->NUM_playerAtk, GM->NUM_playerAddAtk + GM->NUM_playerAddAtk2));
    GM->TXT_playerDef->setText(statText(GM->NUM_playerHp, GM->NUM_playerAddDef + GM->NUM_playerAddDef2));
}

void PlayerSelect::showSkillIcons() const { GM->Set_SkillPlaneIcon(index); }

void PlayerSelect::reportAchievement() const { GM->social->SetAchievement_plane(); }

void PlayerSelect::reportLevelUp(int craft, int reachedLevel) const {
    GM->social->Event_PlaneLevelUp(craft, reachedLevel);
}

void PlayerSelect::Unlock_PlaneFree() {
    OBJ_unlockIcon->show();
    // Away from the map only the icon is shown; the pop-up and the change of the shown plane are
    // left out.
    if (GM->GS != GameState::MapMenu) return;

    GM->BackKey_Lock();
    GM->AS_Unlock->play();
    GM->OK_getPlanePopup = true;
    // Makes the new plane the one on view, in place of whichever was shown before.
    GM->NUM_tempUiPlayer = index;

    Object& popup = GM->OBJ_GetPlanePopup->show();
    Object& picture = popup.child(NewCraftPart::Picture);
    picture.get<Image>().picture = GM->IMG_AirplanePiece[index];
    picture.setLocalScale(1);
    popup.child(NewCraftPart::Name).get<Label>().setText(title());
    tween::punchScale(popup, {-0.2F, -0.2F, 0}, 0.5F);
    onGranted();
}
