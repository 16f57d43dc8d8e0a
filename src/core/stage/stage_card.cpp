/*
 * Fills the card of the chosen stage whenever a difficulty is picked: first-clear rewards, bonus
 * missions, locks and, when nothing is locked, advice on plane and drone levels. selectDifficulty
 * stores the difficulty before anything else, because the steps after it read it from GM. The
 * amounts and targets left in the fields are more than display: the play screen compares with the
 * kill target, and the result pays out the rewards.
 */
#include "core/stage/stage_card.h"

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage/stage_terms.h"
#include "core/stage/stage_texts.h"
#include "frontend/texts/localizing_mnger.h"
#include "hangar/hangar_texts.h"
#include "hangar/player_select.h"

void StageCard::SelectDifficulty_Easy() { selectDifficulty(Easy); }
void StageCard::SelectDifficulty_Normal() { selectDifficulty(Normal); }
void StageCard::SelectDifficulty_Hard() { selectDifficulty(Hard); }

int StageCard::Check_BaseLevel() const {
    return recommendedDroneLevel(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
}

void StageCard::selectDifficulty(int difficulty) {
    GM->NUM_currentDifficulty = difficulty;
    OBJ_difficultySelectImg->setPosition(OBJ_difficultyClearCheck[difficulty]->parent()->position());

    const int stars = GM->currentStageButton().savedStar;
    showFirstClearRewards(stars);
    GM->Mission_Check();
    showMissions();

    // The order of the conditions counts: showLocks has to run each time, as it sets the lock and
    // the panels, while the advice is worked out only for a stage that can be played and once
    // progress is past stage 5.
    const bool warns = showLocks(stars) && GM->NUM_lastClearLevel > 5 && showRecommendation();
    GM->LocalMng->TXT_gameMenu[GameMenuLabel::Warning]->object().parent()->setActive(warns);
    // The hangar hint follows the warning, so an upgrade that is ready is not pointed out when the
    // levels suffice.
    const bool hints = warns && GM->NUM_lastClearLevel <= 20 && GM->planeEntry(GM->NUM_currentPlayer).Check_Upgrade();
    GM->OBJ_Alarm[Alarm::HangarShortcut]->child(0).setActive(hints);
}

void StageCard::showFirstClearRewards(int stars) {
    const int difficulty = GM->NUM_currentDifficulty;
    const FirstClearReward reward = firstClearReward(GM->NUM_currentLevel, difficulty);
    NUM_rewardCoin = reward.coins;
    NUM_rewardAirplanePiece = reward.planePieces;
    NUM_rewardDronePiece = reward.dronePieces;

    const auto offer = [&](RewardIcon icon, Label& amountLabel, int amount, bool offered, float x) {
        OBJ_rewardIcon[icon]->setActive(offered).setLocalPosition({x, 0, 0});
        // Ticked once this difficulty has its star: with 2 stars, difficulties 0 and 1 show their
        // rewards as taken.
        OBJ_rewardCheck[icon]->setActive(offered && stars > difficulty);
        amountLabel.format("{0} ", amount);
    };
    offer(CoinReward, *TXT_rewardCoin, NUM_rewardCoin, difficulty != Hard, 200);
    offer(PlanePieceReward, *TXT_rewardAirplane, NUM_rewardAirplanePiece, difficulty == Easy, -200);
    offer(DronePieceReward, *TXT_rewardDrone, NUM_rewardDronePiece, difficulty == Normal, -200);
    // The gem amount is not set from the reward looked up above but taken from GM as it stands.
    offer(GemReward, *TXT_rewardGem, GM->NUM_rewardGem, difficulty == Hard, 0);
    OBJ_rewardIcon[CollectedCoins]->hide();
}

void StageCard::showMissions() {
    const BonusTerms terms = bonusTerms(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
    // The three missions share one target percentage, though each is compared on its own.
    bonusMission1 = bonusMission2 = bonusMission3 = terms.target;
    rewradCoin = terms.coins;
    rewradAllClear = terms.allClear;

    const LocalizingMnger& texts = *GM->LocalMng;
    const auto line = [&](BonusMission mission, const std::string& before, const std::string& after) {
        // A target of 100 has a wording of its own, without a number; any other is set between the
        // two halves of the sentence.
        TXT_mission[mission]->setText(terms.target == 100 ? texts.STR_challengeMission[mission]
                                                          : before + std::to_string(terms.target) + after);
        TXT_missionReward[mission]->setNumber(rewradCoin);
    };
    line(KillMission, texts.STR_bonusMission1_1, texts.STR_bonusMission1_2);
    line(HealthMission, texts.STR_bonusMission2_1, texts.STR_bonusMission2_2);
    line(CoinMission, texts.STR_bonusMission3_1, texts.STR_bonusMission3_2);
    TXT_mission[AllClearMission]->setText(texts.STR_challengeMission[8]);
    showAllClearReward();
}

void StageCard::showAllClearReward() {
    Label& reward = *TXT_missionReward[AllClearMission];
    // Covers Normal and Hard; on Easy the key chosen below replaces it.
    AllClearIcon icon = GM->NUM_currentDifficulty == Normal ? AllClearIcon::Medal : AllClearIcon::Gem;
    reward.setNumber(rewradAllClear);
    if (GM->NUM_currentDifficulty == Easy) {
        const bool planeKey = allClearKeyIsForPlanes(GM->NUM_currentLevel);
        icon = planeKey ? AllClearIcon::PlaneKey : AllClearIcon::DroneKey;
        reward.format("<size=90>{0}</size>\nX1",
                      GM->LocalMng->STR_upgrade[planeKey ? UpgradeText::Plane : UpgradeText::Drone]);
    }
    for (const auto& child : reward.object().children()) child->hide();
    reward.object().child(icon).show();
}

bool StageCard::showLocks(int stars) {
    const LocalizingMnger& texts = *GM->LocalMng;
    const bool planeStage = GM->NUM_currentLevel_Plane != 0;
    // The current plane counts from 0 and the reward plane from 1, hence the + 1.
    const bool otherPlane = planeStage && GM->NUM_currentPlayer + 1 != GM->NUM_rewardAirplane;
    const bool tooHard = stars < GM->NUM_currentDifficulty;
    // A campaign stage 10 needs progress 10, but the plane stage tied to level 10 needs 11, which
    // means that stage 10 has been won. With the wrong plane this is not checked, so the card asks
    // for the plane first.
    const bool tooFar = !otherPlane && GM->NUM_lastClearLevel < GM->NUM_currentLevel + (planeStage ? 1 : 0);

    OBJ_PlayBtnLock->setActive(tooHard || tooFar);
    // The text is set even while the lock is hidden. If both reasons hold, the missing progress is
    // the one named.
    TXT_difficultyLock->setText(
        texts.STR_gameMenu[tooFar ? GameMenuText::StageLocked : GameMenuText::DifficultyLocked]);
    if (tooFar) GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();

    // A difficulty still locked goes before the wrong plane: the play panel then stays, with its
    // lock on it.
    const bool asksForPlane = otherPlane && !tooHard;
    OBJ_SelectMenu->child(SelectMenuChild::WrongPlane).setActive(asksForPlane);
    OBJ_SelectMenu->child(SelectMenuChild::PlayPanel).setActive(!asksForPlane);
    if (asksForPlane) {
        TXT_wrongPlane->setText(texts.STR_upgrade[UpgradeText::Required]);
        TXT_wrongPlaneName->setText(texts.STR_playerName[GM->NUM_rewardAirplane - 1]);
        IMG_wrongPlane->picture = GM->IMG_AirplanePiece[GM->NUM_rewardAirplane - 1];
    }
    return !tooHard && !tooFar && !otherPlane;
}

bool StageCard::showRecommendation() {
    const LocalizingMnger& texts = *GM->LocalMng;
    bool fallsShort = false;
    const auto part = [&](int word, int level, int recommended) {
        const std::string text = formatText("{0} Lv.{1}", texts.STR_upgrade[word], recommended);
        // Gathers over both calls, so one part that is too low is enough for the warning, and only
        // that part turns red.
        fallsShort |= level < recommended;
        return level < recommended ? formatText("<color=red>{0}</color>", text) : text;
    };
    const std::string plane = part(UpgradeText::Plane, GM->NUM_PlayerLevel[GM->NUM_currentPlayer],
                                   recommendedPlaneLevel(GM->NUM_currentLevel, GM->NUM_currentDifficulty));
    const std::string drone = part(UpgradeText::Drone, GM->NUM_DroneLevel[GM->NUM_currentDrone], Check_BaseLevel());
    // Leaves before the label is touched; the caller then hides the whole warning.
    if (!fallsShort) return false;

    Label& title = *texts.TXT_gameMenu[GameMenuLabel::Warning];
    title.setText(texts.STR_gameMenu[GameMenuText::Warning]);
    title.object().child(0).get<Label>().format("{0}: {1}, {2}", texts.STR_gameMenu[GameMenuText::Recommended], plane,
                                                drone);
    Object& warning = *title.object().parent();
    // A punch starts from the current scale, so picking difficulties quickly would leave the panel
    // at a wrong size without this stop and reset.
    tween::kill(warning);
    warning.setLocalScale(1);
    tween::punchScale(warning, {-0.1F, -0.1F, 0}, 0.3F);
    return true;
}

void StageCard::GameStart_Lock() {
    Object& message = TXT_difficultyLock->object();
    // As with the warning, the old shake is stopped and the message put back, so that repeated
    // presses do not make it wander.
    tween::kill(message);
    message.setLocalPosition({0, 90, 0});
    tween::shake(message, 1, 5.F);
    GM->AS_cancel->play();
}
