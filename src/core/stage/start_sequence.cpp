/*
 * Runs the start that all entries share. The doors close for a second, the lobby is swapped for
 * background, plane and title, and half a second later the doors open on the launch while
 * counters, level and music are set up. Two seconds after that, handOverPlane shows the battle
 * display and starts the guns. GameStart2 drives this order and the other methods are its steps,
 * choosing by the mode flags that the entries set beforehand. A copy of runSerial lets the
 * sequence stop when its run has been left.
 */
#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/stage/run_setup.h"
#include "core/stage/stage_start.h"
#include "core/stage/stage_texts.h"
#include "core/stage_table.h"
#include "daily/quest_manager.h"
#include "economy/random_box.h"
#include "engine/audio/audio_output.h"
#include "frontend/texts/localizing_mnger.h"
#include "hangar/hangar_texts.h"
#include "modes/missions/game_mode.h"
#include "player/airplane_moving.h"
#include "player/player.h"
#include "player/run_figures.h"
#include "services/social_mnger.h"
#include "world/scenery/bg_manager.h"

Routine StageStart::GameStart2() {
    // The new number makes sequences of earlier runs stale, and the local copy is what this one
    // compares after its waits.
    const int run = ++runSerial;
    startingRun_ = run;
    GM->OK_backLock = true;
    GM->GS = GameState::Gameplay;
    setTimeScale(1);
    mainCamera().object().setPosition(GM->POS_camera);
    covered_ = true;
    screenCover->play("Scene_Moving_Close", 0.25F);
    GM->AS_BgmGamePlay->setVolume(0);
    // The doors need this time to close; the lobby must not vanish in plain view.
    co_await seconds(1);

    start<&StageStart::ScenesChangeEff>(0.1F);
    leaveLobby();
    GM->resetReadouts();
    if (GM->OK_testPlay) GM->bonusMission1 = GM->bonusMission2 = GM->bonusMission3 = 100;
    if (GM->NUM_infinityMode != 0) chargeEndlessRun();
    TXT_gameText->setText(runTitle());
    OBJ_GameTextMenu->appearance.alpha = 1;
    OBJ_GameTextMenu->reshow();
    showBackground();
    placePlane();
    co_await seconds(0.5F);

    screenCover->play("Scene_Moving_Open", 0.25F);
    covered_ = false;
    launchPlane();
    resetRun();
    placeLevel();
    startMusic();
    preloadRun();
    GM->OBJ_GameplayUI_L->child(HudLeftChild::Shares).hide();
    GM->OBJ_GameplayUI_R->hide();
    GM->OBJ_GameplayUI_Item->hide();
    co_await seconds(2);
    // If the run was left during the title, going on would show the battle display and start the
    // guns over the lobby.
    if (run != runSerial) co_return;

    tween::fade(*OBJ_GameTextMenu, 0, 0.5F).onComplete([this] { OBJ_GameTextMenu->hide(); });
    handOverPlane();
    if (OK_testEdit) co_return winAtOnce();

    get<QuestManager>().OK_secretQuest6 = 0;
    co_await seconds(3);
    if (!GM->OK_testPlay && GM->NUM_gameMode == 0 && GM->NUM_currentLevel_Plane == 0 && !GM->OK_challengeMode) {
        GM->social->Event_LevelStart();
    }
    // Stage 1 has no stars key until its first clear is saved, so the bomb tutorial returns until
    // then. The serial is compared again because three more seconds have passed.
    if (run == runSerial && !Prefs::HasKey(stages::starsKey(1))) GM->restart<&GameMnger::Tutorial_Bomb>();
}

// WayHome::leaveRun shows the main canvas, the icon group and the icon bar's parent again.
void StageStart::leaveLobby() {
    GM->FingerTouch_UnLock();
    get<RandomBox>().Stop_RandomBoxTimer();
    GM->OK_fromMission = false;
    GM->OK_giveUp = false;
    GM->OBJ_IconBarMenu->parent()->hide();
    for (Object* shown :
         {GM->OBJ_MainCanvas, GM->OBJ_IconGroup, GM->OBJ_IconBtn[IconBtn::Back],
          GM->OBJ_IconBtn[IconBtn::HangarShortcut], GM->Eff_DestroyTitle, GM->OBJ_BossWarning, GM->OBJ_CoinAdBtn}) {
        shown->hide();
    }
}

// The order of the tests matters, since special runs also carry a level number and would otherwise
// be titled as plain stages. Missions count from 1, hence the minus 1, while the endless kind is
// used as an index directly.
std::string StageStart::runTitle() const {
    const LocalizingMnger& texts = *GM->LocalMng;
    const std::string& stage = texts.STR_gameMenu[GameMenuText::Stage];
    const int level = GM->NUM_currentLevel;
    if (GM->OK_testPlay) return texts.STR_upgrade[UpgradeText::TestFlight];
    if (GM->OK_raid) return texts.STR_raid[5];
    if (GM->NUM_gameMode != 0) return texts.STR_sMissionName[GM->NUM_gameMode - 1];
    if (GM->OK_weeklyBoss) return formatText("{0}<size=130>\n{1}{2}</size>", texts.STR_weeklyBoss[0], stage, level);
    if (GM->NUM_infinityMode != 0) return texts.STR_infinity[GM->NUM_infinityMode];

    std::string title = formatText("{0} {1} ", stage, level);
    if (GM->NUM_currentLevel_Plane == 0) return title;
    // A plane stage adds the name of the craft whose pieces it gives. That number counts from 1
    // too, so craft 3 reads entry 2.
    return title + formatText("<size=130>\n({0})</size>", texts.STR_playerName[GM->NUM_rewardAirplane - 1]);
}

void StageStart::chargeEndlessRun() {
    // The sum returned includes this play, so 1 is taken off and the first play is priced as 0
    // earlier ones. Each kind of endless run has its own count.
    const int earlierPlays =
        Prefs::addInt(GM->NUM_infinityMode == EndlessKind::BombDefence ? "InfinityBomb_Play" : "InfinityRoket_Play",
                      1) -
        1;
    if (const int gems = endlessGemCost(earlierPlays)) GM->GemSpend(gems);
}

void StageStart::showBackground() {
    Object* const previous = OBJ_CurrentBackground;
    if (GM->OK_raid) {
        OBJ_CurrentBackground = OBJ_BackgroundRaid[0];
    } else if (GM->NUM_infinityMode != 0) {
        // With level 47 as the last one cleared the upper bound is 4, so progress widens the
        // choice until the bound stops at 13.
        OBJ_CurrentBackground = OBJ_Background[randomInt(0, std::min(GM->NUM_lastClearLevel / 10, 13))];
    } else if (GM->NUM_gameMode == 0) {
        OBJ_CurrentBackground = OBJ_Background[campaignBackground(GM->NUM_currentLevel)];
    } else if (const auto item = missionBackground(GM->NUM_gameMode, GM->NUM_currentLevel, GM->NUM_lastClearLevel);
               item || !previous) {
        // A mission without a background of its own keeps the one already there; entry 0 serves
        // when there is none yet.
        OBJ_CurrentBackground = OBJ_Background[item.value_or(0)];
    }
    // Hiding comes before showing, so a background that is chosen twice running ends up visible.
    if (previous) previous->hide();
    auto& background = OBJ_CurrentBackground->show().get<BgManager>();
    OBJ_BackgroundCloud = background.pooledObjects[BgManager::cloudLayer];
    background.StartBackground();
    engine::preloadTree(*OBJ_CurrentBackground);
}

void StageStart::placePlane() {
    Object& plane = *GM->OBJ_Player;
    auto& steering = plane.get<AirplaneMoving>();
    // A run left before the first touch may still have this routine waiting, and it would switch
    // the animator off in the middle of the new launch.
    stop<&StageStart::PlayerMovingAanimator_Stop>();
    steering.setEnabled(false);
    if (steering.OBJ_player) steering.OBJ_player->setRotation(euler(0, 0, 0));
    steering.MovePlayerReset();
    plane.get<Animator>().setEnabled(false);
    plane.setPosition({0, -10, 0});
    plane.setRotation(euler(0, 0, 0));

    // The effects are shared by all planes, so they move to the one flown now.
    for (Object* effect : {GM->Eff_shieldOn, GM->Eff_shieldOff, GM->Eff_HpItem, GM->Eff_bombGet}) {
        effect->hide().setParent(plane);
        effect->setPosition(plane.position());
    }
    GM->OBJ_PlayerDamageImg->hide();
    auto& player = plane.get<Player>();
    for (Object* fire : player.OBJ_fireEffect) fire->hide();
    player.HitColorOriginal();
    GM->Target = plane;
}

void StageStart::launchPlane() {
    GM->SfxPlay(sfx::TakeOff, 0.2F);
    tween::shake(mainCamera().object(), 3, 0.2F, 10, 10);
    GM->OBJ_Player->show().get<Animator>().setEnabled(true);
    Object& drone = *GM->OBJ_DroneGamePlay[GM->NUM_currentDrone];
    drone.setPosition({0, -10, -13});
    drone.show();
    start<&StageStart::PlayerMovingAanimator_Stop>();
    GM->ItemReset();
}

// Steering comes on 2.5 seconds after launch, about half a second after handOverPlane starts the
// guns. The animator goes on until the screen is touched; a finger already down ends it at once.
Routine StageStart::PlayerMovingAanimator_Stop() {
    Object& plane = *GM->OBJ_Player;
    co_await seconds(2.5F);
    plane.get<AirplaneMoving>().setEnabled(true);
    while (!input().pointerHeld()) co_await nextFrame();
    plane.get<Animator>().setEnabled(false);
}

void StageStart::resetRun() {
    // Lowering OK_stageClear lets StageClear2 run again; left up, this run could not be won.
    GM->OK_stageClear = GM->OK_resurrect = GM->OK_usedCooltimeReset = GM->OK_playerDamage = false;
    GM->NUM_GetCoinsMission = GM->NUM_earnedCoins = GM->NUM_continueUsed = 0;
    GM->NUM_sawEnemies = GM->NUM_allEnemies = GM->NUM_destroyEnemies = GM->NUM_PlayerDestroyEnemies = 0;

    const int drone = GM->NUM_currentDrone;
    const RunSupplies supplies =
        runSupplies(drone, GM->NUM_DroneGrade[drone], Prefs::GetInt("AbilityRank4"), GM->OK_PremiumMember);
    GM->NUM_bombItem = supplies.bombs;
    GM->NUM_MagnetMeter = supplies.magnetRange;
    GM->NUM_bombDamage = supplies.bombDamage;
    // The bomb buff lasts one run: it adds a bomb to the supplies just assigned, so 2 become 3,
    // and is then erased from both the save and memory. The label is set afterwards to include it.
    if (Prefs::GetInt("Buff") == BombBuff) {
        ++GM->NUM_bombItem;
        Prefs::SetInt("Buff", NoBuff);
        GM->NUM_BuffAd = NoBuff;
    }
    GM->TXT_bombItem->setNumber(GM->NUM_bombItem);
}

// Level 7 gives Stage_007, or StageBoss_007 for the weekly boss, and mission 3 gives
// Stage(Mode)_03. Raids have no name here because placeLevel takes their template from
// OBJ_raidLevel.
std::string StageStart::levelName() const {
    if (GM->NUM_gameMode != 0) return formatText("Stage(Mode)_{0:02}", GM->NUM_gameMode);
    if (GM->OK_weeklyBoss) return formatText("StageBoss_{0:03}", GM->NUM_currentLevel);
    if (GM->NUM_infinityMode != 0)
        return GM->NUM_infinityMode == EndlessKind::BombDefence ? "StageMode_Bomb" : "StageMode_Roket";
    return formatText(GM->NUM_currentLevel_Plane != 0 ? "StagePlane_{0:03}" : "Stage_{0:03}", GM->NUM_currentLevel);
}

void StageStart::placeLevel() {
    if (!GM->OK_raid) OBJ_tempLevel = app().loadTemplate(levelName());
    OBJ_tempCurrentLevel =
        instantiate(GM->OK_raid ? OBJ_raidLevel[0] : OBJ_tempLevel, currentScene().root(), {0, 0, 0});

    if (GM->OK_weeklyBoss) GM->OBJ_GameplayUI_L->hide();
    if (GM->NUM_gameMode == MissionKind::Chase) get<GameMode>().start<&GameMode::Mode1_TimerStart>();
    if (GM->NUM_gameMode == MissionKind::NoEscape) get<GameMode>().EscapeUI();
}

/// The title's two seconds are the time to decode what the battle will show.
void StageStart::preloadRun() const {
    // Each entry is dereferenced, so placeLevel and showBackground must have run first.
    for (const Object* shown :
         {OBJ_CurrentBackground, OBJ_tempCurrentLevel, OBJ_GameTextMenu, GM->OBJ_GamePlayCanvas, GM->OBJ_ClearMenu,
          GM->OBJ_Player, GM->OBJ_DroneGamePlay[GM->NUM_currentDrone], GM->Eff_playerBomb[GM->NUM_currentPlayer]}) {
        engine::preloadTree(*shown);
    }
    constexpr const char* folders[] = {"effects",  "auras",   "items",   "bullets", "weapons",
                                       "missiles", "sorties", "enemies", "ui"};
    for (const char* folder : folders) engine::preloadFolder(folder);
    // The boss track is prepared now, ahead of its use; without an audio output this is skipped.
    if (auto* audio = engine::AudioOutput::current()) audio->prepareMusic(GM->BgmClip[bgm::Boss]);
}

void StageStart::startMusic() {
    if (GM->OK_weeklyBoss || GM->OK_raid) return GM->BgmPlay(bgm::Boss, 0.8F, 10);
    if (GM->NUM_infinityMode != 0) return GM->BgmPlay(bgm::Endless, 0.6F, 10);
    // The counter may rest one past Stage3 between runs and is wrapped here before use. Boss, raid
    // and endless runs return earlier and do not advance it.
    if (BgmCount > bgm::Stage3) BgmCount = bgm::Stage1;
    GM->BgmPlay(BgmCount++, 0.6F, 0);
}

void StageStart::handOverPlane() {
    auto& player = GM->OBJ_Player->get<Player>();
    player.HpSliderEffect();
    GM->OBJ_GamePlayCanvas->show();
    for (const RewardIcon icon : {CoinReward, PlanePieceReward, GemReward}) GM->OBJ_rewardCheck[icon]->hide();
    // The plane may no longer be active after the title, and then its guns stay silent.
    if (GM->OBJ_Player->activeSelf()) {
        player.MainShotStart();
        player.OK_Pdestroyed = false;
        player.OK_shield = false;
    }
    GM->OK_backLock = false;
    // Serials count up from 0, so -1 matches no run and runStarting turns false.
    startingRun_ = -1;

    // A test flight's raised drone grade counts here as well.
    if (startsWithShield(GM->NUM_currentDrone, GM->NUM_DroneGrade[GM->NUM_currentDrone])) {
        player.OK_ItemShield = true;
        GM->AS_respwan->play();
        GM->Eff_shieldOn->show();
    }
}

void StageStart::winAtOnce() {
    GM->NUM_earnedCoins = 200;
    // This must follow handOverPlane, which lowers the same flag.
    GM->OBJ_Player->get<Player>().OK_shield = true;
    GM->NUM_MissionCoinGet += 200;
    Prefs::SetInt("Mission_CoinGet", GM->NUM_MissionCoinGet);
    GM->NUM_MissionEnemyKill += 200;
    ++GM->NUM_MissionSupplyKill;
    GM->NUM_PlayerDestroyEnemies = 1000;
    // The win takes the ordinary clear path, so banner and result are exercised too.
    callAfter<&GameMnger::StageClear>(0.5F);
}
