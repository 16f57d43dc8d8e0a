/*
 * Runs one stage button: it loads the stage's stars, decides on a tap whether the stage may be
 * chosen, and fills the stage card held by GM. The star gate reads GM->NUM_stars, which loadStars
 * builds up button by button, so the buttons must be loaded before a tap is judged.
 */
#include "core/level_select.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "core/stage/stage_texts.h"
#include "core/stage_table.h"

int LevelSelect::starsOnRecord() const { return Prefs::GetInt(stages::starsKey(NUM_level, planeStage())); }

bool LevelSelect::gateOpen() const { return GM->NUM_stars >= stages::starGate(NUM_level); }

void LevelSelect::loadStars() {
    savedStar = starsOnRecord();
    if (savedStar <= 0) return;
    showStars(savedStar);
    // Adds to the total, so a second load of the same button would count its stars twice.
    GM->NUM_stars += savedStar;
}

void LevelSelect::showStars(int stars) {
    savedStar = stars;
    OBJ_clearImg->show();
    starSlider->setValue(static_cast<float>(stars));
}

void LevelSelect::loadMissionRing() {
    const int done = stages::missionsDone(Prefs::GetString(stages::missionsKey(NUM_level, planeStage())));
    OBJ_clearImg->child(0).get<Image>().setFill(stages::missionGaugeFill(done));
}

void LevelSelect::SelectLevel() {
    GM->OBJ_rewardIcon[CollectedCoins]->hide();
    // The gate holds back only a stage without a star; one already won can be replayed whatever
    // the total.
    const bool nextToPlay = GM->NUM_lastClearLevel >= NUM_level && starsOnRecord() == 0;
    if (nextToPlay && !gateOpen()) return GM->Go_LockStarPopup(stages::starGate(NUM_level));

    GM->NUM_currentLevel = NUM_level;
    GM->NUM_currentLevel_Plane = NUM_planeStage;
    GM->Go_MapSelect();
    fillCard();
    if (OBJ_newPlaneStageEff) OBJ_newPlaneStageEff->destroy();
}

void LevelSelect::fillCard() const {
    const LocalizingMnger& texts = *GM->LocalMng;
    std::string title = formatText("{0} {1} ", texts.STR_gameMenu[GameMenuText::Stage], NUM_level);
    if (planeStage()) title += formatText("<size=160>({0})</size>", texts.STR_playerName[NUM_rewardAirplane - 1]);
    GM->TXT_currentLevel->setText(title);

    GM->NUM_rewardAirplane = NUM_rewardAirplane;
    GM->NUM_rewardDrone = NUM_rewardDrone;
    GM->NUM_rewardGem = NUM_rewardGem;
    // Craft numbers start at 1 and the pictures at 0, so airplane 1 takes entry 0.
    GM->IMG_rewardAirplane->picture = GM->IMG_AirplanePiece[NUM_rewardAirplane - 1];
    GM->IMG_rewardDrone->picture = GM->IMG_DronePiece[NUM_rewardDrone - 1];

    GM->NUM_currentDifficulty = Easy;
    if (savedStar < 0 || savedStar > 3) return;
    // The star count doubles as the next difficulty to try, held at Hard once all three are won.
    GM->selectDifficulty(std::min<int>(savedStar, Hard));
    for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
        GM->OBJ_difficultyClearCheck[difficulty]->setActive(savedStar > difficulty);
    }
}
