/*
 * Turns saved stars into one progress number, NUM_lastClearLevel, which then steers the marker,
 * the scroll position, the mission rings and the stages a shortcut may pick. StarCheck sets that
 * number, so it has to run before the methods that read it. The shortcuts first close the pop-ups
 * and return to the map, and only then select a stage.
 */
#include "core/stage_map.h"

#include <utility>

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage/stage_terms.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "services/social_mnger.h"

namespace {

template <class Condition>
LevelSelect* firstStage(std::span<const Ref<Object>> buttons, Condition wanted) {
    for (const auto& button : buttons) {
        if (auto& stage = button->get<LevelSelect>(); wanted(stage)) return &stage;
    }
    return nullptr;
}

/// A shortcut ends on the map rather than at a closed gate, except at the first gate, whose pop-up leads on.
void pressUnlessGated(LevelSelect& stage) {
    if (stage.NUM_level <= 21 || stage.gateOpen()) stage.SelectLevel();
}

}  // namespace

// The loop stops at the first stage without stars, so NUM_lastClearLevel ends up as the stage to
// play next, not the last one cleared. Stars on stages 1 to 7 give 8; stars on all 140 give 140.
void StageMap::StarCheck() {
    GM->NUM_stars = 0;
    for (const auto& button : OBJ_LevelSelectBtn) {
        auto& stage = button->get<LevelSelect>();
        stage.LevelStarCheck();
        GM->NUM_lastClearLevel = stage.NUM_level;
        if (stage.savedStar == 0) break;
    }
    markNextStage();
    for (const auto& button : OBJ_LevelSelectBtn_Plane) button->get<LevelSelect>().LevelStarCheck_Plane();
}

void StageMap::markNextStage() const {
    OBJ_selectLevelImg->setPosition(OBJ_LevelSelectBtn[GM->NUM_lastClearLevel - 1]->position());
}

void StageMap::showStarTotal() const { TXT_stars->format("{0} ", GM->NUM_stars); }

void StageMap::Mission_AllClearCheck() {
    for (int i = 0; i < GM->NUM_lastClearLevel; ++i) OBJ_LevelSelectBtn[i]->get<LevelSelect>().loadMissionRing();
    for (const auto& button : OBJ_LevelSelectBtn_Plane) button->get<LevelSelect>().loadMissionRing();
}

void StageMap::scrollMapToProgress() {
    const int progress = GM->NUM_lastClearLevel;
    // Progress up to 5 keeps the map at its start. Stage 70 gives 70 / 139, about 0.5, and stage
    // 140 would pass 1 without the clamp.
    Scroll_mapSelect->setPosition(progress > 5 ? clamp01(static_cast<float>(progress) / (stages::count - 1)) : 0);
}

void StageMap::Go_MapSelect() {
    GM->GS = GameState::MapSelectMenu;
    GM->OBJ_LobbyMenu->hide();
    GM->Off_MapMenu();
    GM->OBJ_MapSelectMenu->show();
    GM->OBJ_SelectMenu->show();
    GM->OBJ_ResultMenu->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();

    GM->NUM_needEnergy = stages::energyCost(GM->NUM_currentLevel);
    GM->TXT_energyPlay->format("X{0}", GM->NUM_needEnergy);
    restart<&Energy::EnergyCheck_MapSelect>();
    reportLevelUps();
}

void StageMap::reportLevelUps() {
    // The flag is cleared as it is read, so a level-up is reported once however often the card
    // opens.
    if (std::exchange(GM->OK_upgradePlane, false)) {
        const int plane = GM->NUM_tempUiPlayer;
        GM->social->Event_PlaneLevelUp(plane, GM->planeEntry(plane).NUM_playerLevel);
    }
    if (std::exchange(GM->OK_upgradeDrone, false)) {
        const int drone = GM->NUM_tempUiDrone;
        GM->social->Event_DroneLevelUp(drone, GM->droneEntry(drone).NUM_droneLevel);
    }
}

void StageMap::leavePopupsForMap() {
    GM->Close_ShopPopup();
    GM->Close_EvolveInfoMenu();
    GM->Go_Lobby();
    GM->Go_Map();
}

void StageMap::Go_RewardLevel() {
    leavePopupsForMap();
    const auto stillPays = [this](const LevelSelect& stage) { return stage.starsOnRecord() < Num_RewardDiffLevel; };
    if (LevelSelect* stage = firstStage(OBJ_LevelSelectBtn, stillPays)) pressUnlessGated(*stage);
}

void StageMap::Go_PieceRewardLevel() {
    // The selection is copied before the pop-ups close. It counts craft from 0 while stages count
    // them from 1, so plane 2 on show looks for NUM_rewardAirplane 3.
    const auto givesPieces = [drone = GM->OK_dronMenu, planeShown = GM->NUM_tempUiPlayer,
                              droneShown = GM->NUM_tempUiDrone](const LevelSelect& stage) {
        return drone ? stage.NUM_rewardDrone == droneShown + 1 && stage.starsOnRecord() <= Normal
                     : stage.NUM_rewardAirplane == planeShown + 1 && stage.starsOnRecord() <= Easy;
    };
    leavePopupsForMap();
    if (LevelSelect* stage = firstStage(std::span(OBJ_LevelSelectBtn).first(GM->NUM_lastClearLevel), givesPieces)) {
        return pressUnlessGated(*stage);
    }
    // Only the first match is tried: if progress has not reached its level, nothing is selected.
    LevelSelect* planeStage = firstStage(OBJ_LevelSelectBtn_Plane, givesPieces);
    if (planeStage && GM->NUM_lastClearLevel >= planeStage->NUM_level) planeStage->SelectLevel();
}

Routine StageMap::Effect_UnlockNewPlaneStage() {
    if (GM->NUM_currentLevel_Plane > 0) co_return;
    co_await seconds(0.3F);
    // Progress names the next stage, so the one just cleared is one less. Progress 5 asks about
    // stage 4, which gives position 1 and button index 0.
    const int position = stages::planeStageAfter(GM->NUM_lastClearLevel - 1);
    if (position == 0 || GM->NUM_currentDifficulty != Easy) co_return;

    Object& button = *OBJ_LevelSelectBtn_Plane[position - 1];
    Ref<Object>& mark = button.get<LevelSelect>().OBJ_newPlaneStageEff;
    if (mark) co_return;
    GM->AS_Unlock->play();
    mark = instantiate(Eff_UnlockNewStage, button);
}
