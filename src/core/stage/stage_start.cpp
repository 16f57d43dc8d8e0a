// The entries. The sequence that they start is in start_sequence.cpp.
#include "core/stage/stage_start.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/weekly/weekly_boss.h"

// This only asks. GameStart takes the energy, and Replay asks before it banks the old run's coins.
bool StageStart::canPayForRun() const { return GM->OK_PremiumMember || GM->NUM_energy >= GM->NUM_needEnergy; }

bool StageStart::isStageRun() const {
    return !GM->OK_testPlay && !GM->OK_raid && !GM->OK_weeklyBoss && !GM->OK_challengeMode && GM->NUM_gameMode == 0 &&
           GM->NUM_infinityMode == 0;
}

void StageStart::GameStart() {
    if (GM->GS == GameState::Gameplay) return;
    GM->NUM_gameMode = 0;
    // The endless result screen keeps its mode, so playing again from there stays endless. From
    // elsewhere, a leftover mode would turn the stage into an endless run.
    if (GM->GS != GameState::InfinityResult) GM->NUM_infinityMode = 0;
    if (!canPayForRun()) return GM->Go_EnergyShop();

    // Energy is taken only after both early returns, so a refused start costs nothing.
    if (!GM->OK_PremiumMember) GM->addEnergy(-GM->NUM_needEnergy);
    start<&StageStart::GameStart2>();
}

void StageStart::GameStart_Free() {
    if (GM->GS == GameState::Gameplay) return;
    // A plane stage chosen earlier would otherwise make levelName pick StagePlane_001 instead of
    // Stage_001 for a test flight.
    GM->NUM_currentLevel_Plane = 0;
    start<&StageStart::GameStart2>();
}

void StageStart::GameStart_Mode() {
    if (GM->GS == GameState::Gameplay) return;
    GM->bonusMission1 = 100;
    GameStart_Free();
}

void StageStart::GameStart_WeeklyBoss() {
    if (GM->GS == GameState::Gameplay) return;
    WeeklyBoss& boss = *GM->weeklyBoss;
    GM->OK_weeklyBoss = true;
    boss.OK_WeeklyBossClear = false;
    GM->NUM_currentLevel = boss.BossLevel;
    GM->NUM_currentDifficulty = Hard;
    boss.Play_WeeklyBoss();
    start<&StageStart::GameStart2>();
    boss.Save_BossFaild();
}

void StageStart::GameStart_Infinity(int infinity) {
    if (GM->GS == GameState::Gameplay) return;
    GM->NUM_currentLevel = stages::count;
    GM->NUM_currentDifficulty = Hard;
    GM->NUM_infinityMode = infinity;
    // The timer starts later, and a run that is left before then scores nothing.
    get<GameMode_Infinity>().roket_PlayTime = 0;
    start<&StageStart::GameStart2>();
}

Routine StageStart::ScenesChangeEff(float time) {
    IMG_ScenesChange->setEnabled(true);
    IMG_ScenesChange->color = Color::black;
    co_await GM->WaitForRealSeconds(time);
    // Alpha runs from 240 down to 0 in steps of 15, which makes 17 passes. Each waits 0.01 real
    // seconds and then a frame, so the fade takes longer at a low frame rate.
    for (int alpha = 255 - 15; alpha >= 0; alpha -= 15) {
        IMG_ScenesChange->color = Color::bytes(0, 0, 0, alpha);
        co_await GM->WaitForRealSeconds(0.01F);
        co_await nextFrame();
    }
    IMG_ScenesChange->setEnabled(false);
}
