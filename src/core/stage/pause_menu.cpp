/*
 * Stops a run and leads out of the pause by a count-down back into play, by going home or by a
 * replay. Opening the menu sets the time scale to 0; the count-down and the way home set it back
 * to 1. The option panel belongs to GM and is shown and hidden along with the menu.
 */
#include "core/stage/pause_menu.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "frontend/drop_in.h"
#include "player/airplane_moving.h"
#include "player/player.h"
#include "services/admob_ad_manager.h"

void PauseMenu::Go_PauseMenu() {
    // The start's back lock is no guard by itself: a screen left just before may release it late.
    if (GM->OK_stageClear || GM->runStarting()) return;
    setTimeScale(0);
    GM->GS = GameState::Pause;
    GM->OBJ_GamePlayCanvas->hide();
    OBJ_PauseMenu->show();
    OBJ_replayBtn->setActive(GM->isStageRun());
    // Time is stopped by now, so the panel has to move on unscaled time or it would never arrive.
    dropIn(*GM->OBJ_OptionMenu, 70, -80).unscaled();
    GM->showBannerUnderPopup();
}

void PauseMenu::Close_PauseMenu() {
    restart<&PauseMenu::GameplayCountdown>();
    Prefs::SetFloat("ControlSensitivity", GM->Slider_ControlSensitivity->value());
    GM->OBJ_Player->get<AirplaneMoving>().MovePlayerReset();
    Close_ExitGameConfirm();
    get<AdmobAdManager>().HideBanner();
}

Routine PauseMenu::GameplayCountdown() {
    GM->GS = GameState::Pause;
    GM->OK_backLock = true;
    hidePausePanels();
    GM->OBJ_Player->get<AirplaneMoving>().NUN_ControlSensitivity = GM->Slider_ControlSensitivity->value();
    TXT_replayCountNember->fontSize = 300;
    // The time scale is still 0, so the count waits in real seconds: three steps of 0.8 s, 2.4 s
    // in all before play goes on.
    for (int count = 3; count > 0; --count) {
        TXT_replayCountNember->format("{0} ", count);
        OBJ_replayCountMenu->reshow();
        co_await GM->WaitForRealSeconds(0.8F);
    }
    OBJ_replayCountMenu->hide();
    GM->OBJ_GamePlayCanvas->show();
    GM->GS = GameState::Gameplay;
    setTimeScale(1);
    GM->OK_backLock = false;
}

void PauseMenu::Pause_ExitGameConfirm() {
    GM->OK_ExitGamePopup = true;
    OBJ_ExitGamePopup->show();
    GM->OBJ_OptionMenu->hide();
}

void PauseMenu::Close_ExitGameConfirm() {
    GM->OK_ExitGamePopup = false;
    OBJ_ExitGamePopup->hide();
}

void PauseMenu::Pause_GoHome() {
    // This way out skips the count-down, which would otherwise be what sets time going again.
    setTimeScale(1);
    GM->OK_giveUp = true;
    hidePausePanels();
    Close_ExitGameConfirm();
    if (!GM->OK_stageClear) {
        GM->OBJ_Player->get<Player>().PlayerShotStop();
        GM->stopBomb();
    }
    GM->Go_Home();
    get<AdmobAdManager>().HideBanner();
}

void PauseMenu::Pause_GoReplay() {
    // A replay that cannot be paid for becomes a give-up, which counts the kills itself.
    if (GM->isStageRun() && GM->canPayForRun()) {
        GM->start<&StageStart::ScenesChangeEff>(0.1F);
        setTimeScale(1);
        hidePausePanels();
        get<AdmobAdManager>().HideBanner();
        GM->addLifetimeKills();
    }
    GM->Replay();
}

void PauseMenu::hidePausePanels() {
    GM->OBJ_OptionMenu->hide();
    OBJ_PauseMenu->hide();
}
