/*
 * Ends a run and brings the lobby back. Go_Home first clears the run away with leaveRun, then uses
 * the mode flags, which are still set, to open the right menu or result, and finally restarts the
 * lobby's timers. Replay skips the lobby: it settles the old run and starts the stage again. What
 * must not appear during a run is queued by afterRun and shown by showWhatWaited.
 */
#include "core/stage/way_home.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/event_manager.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/missions/game_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"
#include "player/player.h"
#include "services/social_mnger.h"

void WayHome::Go_Home() {
    GM->ContinueStop();
    setTimeScale(1);
    GM->OK_backLock = false;  // a boss warning may have ended with its level, still holding the lock
    leaveRun();

    if (GM->OK_testPlay) {
        GM->TestPlayEnd();
    } else if (GM->OK_raid) {
        GM->OBJ_IconBtn[IconBtn::Back]->show();
        GM->Go_RaidMenu();
        get<RaidMnger>().ReturnPlane();
        GM->OK_raid = false;
    } else if (GM->NUM_infinityMode != 0) {
        get<GameMode_Infinity>().Result_Infinity();
    } else {
        // Test flights, raids and endless runs took a branch above, so their kills do not count
        // here.
        addLifetimeKills();
        openResultOfCountedRun();
        DailyMissionResultCheck();
    }
    callAfter<&GameMnger::BgmDealy>(1);
    restartLobbyTimers();
}

void WayHome::openResultOfCountedRun() {
    // Asked before the game mode, so a challenge flown with a mission set still opens the
    // challenge's result.
    if (GM->OK_challengeMode) {
        auto& challenge = get<ChallengeMode>();
        GM->Go_ChallengeMode();
        GM->Go_ChallengeMapSelect(challenge.NUM_tempDiifcult);
        challenge.ChallengeEnd();
        challenge.start<&ChallengeMode::Challenge_Result>();
    } else if (GM->NUM_gameMode != 0) {
        get<GameMode>().StopBossTimer();
        get<GameMode>().start<&GameMode::GameMode_Result>();
    } else if (GM->OK_weeklyBoss) {
        GM->OBJ_IconBtn[IconBtn::Back]->show();
        returnOwnCraft();
        // Only a defeat is reported here; after a win, handOverVictory starts the result itself.
        if (!GM->weeklyBoss->OK_WeeklyBossClear) GM->weeklyBoss->WeeklyBoss_Faild();
    } else {
        GM->start<&ResultScreen::Go_Result>(false);
    }
}

void WayHome::Replay() {
    if (!GM->isStageRun()) return;
    if (!GM->canPayForRun()) {
        GM->Pause_GoHome();
        GM->Go_EnergyShop();
        return;
    }
    // Banked now, because resetRun will set the earned coins to 0.
    GM->CoinEarned(GM->NUM_earnedCoins);
    GM->OBJ_Player->get<Player>().PlayerShotStop();
    GM->stopBomb();
    GM->ContinueStop();
    GM->ScreenClear();
    GM->GameStart();
    GM->hideBanner();
    // GameStart has returned, but resetRun comes only after the doors have closed, so the counters
    // still hold the old run's coins and kills.
    DailyMissionResultCheck();
}

void WayHome::leaveRun() {
    // Sequences still waiting compare this number and stop.
    ++GM->runSerial;
    GM->OBJ_MainCanvas->show();
    GM->OBJ_IconBarMenu->parent()->show();
    GM->OBJ_IconGroup->show();
    GM->showBuyButtons(true);

    // The victory climb may still be moving the plane and would carry on while it is hidden.
    tween::kill(*GM->OBJ_Player);
    for (Object* shown : {GM->OBJ_Player, GM->OBJ_DroneGamePlay[GM->NUM_currentDrone], GM->OBJ_CurrentBackground,
                          GM->OBJ_BackgroundCloud, GM->OBJ_GamePlayCanvas, GM->OBJ_GameTextMenu}) {
        // Some of these may be empty, such as the cloud layer before a first background was shown.
        if (shown) shown->hide();
    }
    GM->hideBanner();
    GM->ScreenClear();
}

// Relies on NUM_testPlayer and NUM_testDrone having been filled when the craft were swapped.
void WayHome::returnOwnCraft() {
    GM->NUM_currentPlayer = GM->NUM_testPlayer;
    GM->NUM_currentDrone = GM->NUM_testDrone;
    GM->OBJ_Player = GM->OBJ_AllPlayer[GM->NUM_currentPlayer];
}

void WayHome::addLifetimeKills() {
    GM->NUM_killEnemiesAchieve += GM->NUM_PlayerDestroyEnemies;
    Prefs::SetInt("Achieve_KillEnemies", GM->NUM_killEnemiesAchieve);
    GM->social->SetAchievement_enemyKill();
    GM->social->LbScoreCheck();
}

void WayHome::DailyMissionResultCheck() {
    GM->countMission(Mission::CoinGet, GM->NUM_earnedCoins);
    GM->countMission(Mission::Kill, GM->NUM_PlayerDestroyEnemies);
    GM->countMission(Mission::SupplyKill, 0);  // counted as they fell, and saved only now
    get<EventManager>().countProgress(EventTask::Kills, GM->NUM_PlayerDestroyEnemies);
}

void WayHome::restartLobbyTimers() {
    get<RandomBox>().Start_RandomBoxTimer();
    GM->Start_HeroPackTime();
    GM->Start_PremiumRealTime();
    get<Shop>().Check_TimeDeal();
}

// Outside a run, show is called at once. During one it is held as an owed credit and only its
// ticket is queued; a single waiting routine serves the whole queue.
void WayHome::afterRun(std::function<void()> show) {
    if (!GM->runOn()) return show();
    waiting_.push_back(GM->pendingCredits.owe(std::move(show)));
    if (!running<&WayHome::showWhatWaited>()) start<&WayHome::showWhatWaited>();
}

Routine WayHome::showWhatWaited() {
    // A result screen holds the back key while it counts, and goes first.
    while (GM->runOn() || GM->OK_backLock || GM->screenCovered()) co_await nextFrame();
    // The queue is emptied before settling, so a callback that calls afterRun adds to a fresh list
    // and does not disturb this loop. Tickets are settled in order of arrival.
    for (const PendingCredits::Ticket ticket : std::exchange(waiting_, {})) GM->pendingCredits.settle(ticket);
}
