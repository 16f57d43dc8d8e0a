/*
 * Turns a cleared level into a victory: it waits out a pause, silences the guns, drops a banner,
 * flies the plane off and hands the run to the ending that suits its mode. OK_stageClear admits
 * one clear per run until resetRun lowers it again, and runSerial tells the waiting routine
 * whether its run still exists. Once clearedRun_ holds the run's number, clearOverridesDeath
 * overrules a later death.
 */
#include "core/stage/stage_victory.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "core/stage_table.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/missions/game_mode.h"
#include "modes/weekly/weekly_boss.h"
#include "player/player.h"

Routine StageVictory::StageClear2() {
    // The flag is raised before the first wait, so a second call during the wait ends here.
    if (std::exchange(GM->OK_stageClear, true)) co_return;
    const int run = GM->runSerial;
    co_await GM->WaitForRealSeconds(0.1F);
    while (run == GM->runSerial && (GM->GS == GameState::Pause || GM->GS == GameState::Continue)) {
        co_await nextFrame();
        co_await GM->WaitForRealSeconds(0.1F);
    }
    // A pause may end in a new run, the lobby or a defeat, and in those cases the clear is
    // dropped.
    if (run != GM->runSerial || GM->GS != GameState::Gameplay) co_return;

    clearedRun_ = run;
    GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
    GM->OBJ_GamePlayCanvas->hide();
    co_await GM->WaitForRealSeconds(1);
    Object& plane = *GM->OBJ_Player;
    plane.get<Player>().PlayerShotStop();
    co_await GM->WaitForRealSeconds(1);
    showClearBanner();
    co_await GM->WaitForRealSeconds(2);

    GM->GS = GameState::StageClear;
    setTimeScale(1);
    // A running animator could overwrite the position that the tween sets.
    plane.get<Animator>().setEnabled(false);
    plane.setRotation(euler(0, 0, 0));
    tween::moveY(plane, 30, 1.4F).relative().ease(Ease::InBack);
    co_await GM->WaitForRealSeconds(0.1F);
    GM->SfxPlay(sfx::FlyOff, 0.5F);
    co_await GM->WaitForRealSeconds(1.9F);
    handOverVictory();
}

bool StageVictory::clearOverridesDeath() {
    // An empty value equals no serial, and an old one stops matching when the next run begins, so
    // the field needs no reset.
    if (clearedRun_ != GM->runSerial) return false;
    GM->GS = GameState::Gameplay;
    setTimeScale(1);
    return true;
}

void StageVictory::showClearBanner() {
    const LocalizingMnger& texts = *GM->LocalMng;
    if (GM->NUM_gameMode == 0) return showBanner(texts.STR_gameMenu[GameMenuText::StageClear], true, 1);

    // Chase is won only if its flag is already set, and NoEscape with at most four escapes; other
    // missions are won by getting here. A loss leaves the flag as it was.
    auto& mission = get<GameMode>();
    bool won = true;
    if (GM->NUM_gameMode == MissionKind::Chase) won = mission.OK_missionComplete;
    if (GM->NUM_gameMode == MissionKind::NoEscape) won = mission.NUM_escape < 5;
    if (won) mission.OK_missionComplete = true;
    showBanner(texts.STR_sMission[won ? 3 : 4], won, 1);
}

void StageVictory::showBanner(const std::string& text, bool won, float dropTime) {
    OBJ_ClearMenu->show().child(won ? ClearMenuChild::Triumph : ClearMenuChild::Defeat).show();
    OBJ_ClearMenu->child(ClearMenuChild::Banner).show();
    Label& label = *GM->LocalMng->TXT_gameMenu[GameMenuLabel::Banner];
    label.setText(text);
    label.object().setLocalPosition({0, 450, 0});
    tween::localMoveY(label.object(), 305, dropTime).ease(Ease::OutElastic);
}

// showBanner only shows parts, so both outcomes are hidden here; otherwise the next banner could
// appear with the previous outcome beside its own.
void StageVictory::hideBanner() {
    OBJ_ClearMenu->hide();
    for (const auto part : {ClearMenuChild::Triumph, ClearMenuChild::Defeat, ClearMenuChild::Banner}) {
        OBJ_ClearMenu->child(part).hide();
    }
}

void StageVictory::handOverVictory() {
    if (GM->OK_testPlay) {
        GM->start<&StageStart::ScenesChangeEff>(0.5F);
        GM->Pause_GoHome();
    } else if (GM->OK_challengeMode) {
        get<ChallengeMode>().OK_victory = true;
        GM->Pause_GoHome();
    } else if (GM->NUM_gameMode != 0 || GM->NUM_infinityMode != 0 || GM->OK_raid) {
        GM->Go_Home();
    } else if (GM->OK_weeklyBoss) {
        WeeklyBoss& boss = *GM->weeklyBoss;
        boss.Save_Plane();
        // Set before going home, because openResultOfCountedRun calls WeeklyBoss_Faild while the
        // clear flag is false.
        boss.OK_WeeklyBossClear = boss.OK_alreadyCheck = true;
        GM->Pause_GoHome();
        boss.start<&WeeklyBoss::WeeklyBoss_Result>();
    } else {
        GM->start<&ResultScreen::Go_Result>(true);
    }
}

void StageVictory::StageClearSave() {
    const std::string key = stages::starsKey(GM->NUM_currentLevel, GM->NUM_currentLevel_Plane != 0);
    // Easy saves 1, Normal 2 and Hard 3. With 3 saved, an Easy replay writes nothing.
    if (Prefs::GetInt(key) <= GM->NUM_currentDifficulty) Prefs::SetInt(key, GM->NUM_currentDifficulty + 1);
}
