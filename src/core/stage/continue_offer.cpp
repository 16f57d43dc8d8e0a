/*
 * Plays out a lost run as one of two coroutines: ContinueCount slows the game and offers a return
 * for gems or an advert, and GameOver2 shows the closing banner. Continue stops both and restores
 * the plane, the drone and normal speed; a coroutine that runs to its end goes home instead. Waits
 * must be chosen with care here, because seconds() stretches with the time scale and
 * WaitForRealSeconds does not.
 */
#include "core/stage/continue_offer.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "core/stage/stage_texts.h"
#include "daily/quest_manager.h"
#include "frontend/texts/localizing_mnger.h"
#include "hangar/hangar_texts.h"
#include "player/player.h"
#include "services/social_mnger.h"

void ContinueOffer::ContinueStart() {
    if (!GM->clearOverridesDeath()) restart<&ContinueOffer::ContinueCount>();
}

void ContinueOffer::GameOver() {
    if (!GM->clearOverridesDeath()) restart<&ContinueOffer::GameOver2>();
}

void ContinueOffer::ContinueStop() {
    stop<&ContinueOffer::ContinueCount>();
    stop<&ContinueOffer::GameOver2>();
}

Routine ContinueOffer::ContinueCount() {
    GM->GS = GameState::Continue;
    GM->OK_backLock = true;
    // Speeds of 0.8, 0.6, 0.4 and 0.2 are held for 0.3 real seconds each, 1.2 in all.
    for (int tenths = 8; tenths > 0; tenths -= 2) {
        setTimeScale(tenths / 10.F);
        co_await GM->WaitForRealSeconds(0.3F);
    }
    setTimeScale(0.1F);
    openOffer();

    // At this time scale a tenth of a game second is one real second.
    for (int count = 5; count > 0; --count) {
        TXT_countNember->format("{0} ", count);
        // The home button and the back key work only from the second number on, so the player
        // can't leave during the first second of the offer.
        if (count == 4) {
            OBJ_homeBtn->show();
            GM->OK_backLock = false;
        }
        co_await seconds(0.1F);
        if (count < 5) co_await nextFrame();
    }
    TXT_countNember->format("{0} ", 0);
    // Zero stays up for one more real second, in which neither offer can be taken any more.
    offerButton(ContinueChild::GemButton).setInteractable(false);
    offerButton(ContinueChild::AdvertButton).setInteractable(false);
    co_await seconds(0.1F);
    Go_GameoverHome();
}

void ContinueOffer::openOffer() {
    const bool first = NUM_continueUsed == 0;
    GM->OBJ_BossWarning->hide();
    // The first offer also has the advert button, so the home button sits lower, at -800; without
    // the advert it moves up to -430.
    OBJ_homeBtn->hide().setLocalPosition({0, first ? -800 : -430, 0});
    OBJ_ContinueMenu->show();
    GM->OBJ_IconGroup->show();
    GM->showBuyButtons(false);

    Object& hint = OBJ_ContinueMenu->child(ContinueChild::Hint);
    hint.setActive(GM->NUM_lastClearLevel <= 5 && GM->NUM_currentDifficulty == Easy);
    hint.child(0).child(0).get<Label>().setText(GM->LocalMng->STR_upgrade[UpgradeText::Free]);

    Button& advert = offerButton(ContinueChild::AdvertButton);
    advert.object().setActive(first);
    // The last count may have run out and switched the button off, so it must be switched on
    // again.
    advert.setInteractable(true);

    Button& gems = offerButton(ContinueChild::GemButton);
    // Continue_Gem relies on this test, as it spends the price without comparing it with the gems
    // again.
    gems.setInteractable(GM->NUM_gem >= continuePrice());
    auto& price = gems.object().child(0).get<Label>();
    price.setNumber(continuePrice());
    price.color = gems.interactable() ? Color::white : Color::bytes(65, 25, 55);
}

void ContinueOffer::Continue_Gem() {
    GM->GemSpend(continuePrice());
    // Reports 0 for a first continue and 2 for a later one, and so must come before Continue
    // raises NUM_continueUsed. Continue_AD reports 1.
    GM->social->Event_Continue(NUM_continueUsed == 0 ? 0 : 2);
    Continue();
}

void ContinueOffer::Continue_AD() {
    if (GM->GS != GameState::Continue) return;  // the reward may come after the count has run out
    Continue();
    GM->social->Event_Continue(1);
}

void ContinueOffer::Continue() {
    GM->OK_backLock = false;
    GM->GS = GameState::Gameplay;
    ++NUM_continueUsed;
    mainCamera().object().setPosition(GM->POS_camera);
    // Without this the count would run on and send the player home in the middle of the resumed
    // run.
    ContinueStop();
    OBJ_ContinueMenu->hide();
    GM->OBJ_IconGroup->hide();
    GM->FingerTouch_UnLock();

    constexpr Vec3 returnPoint{0, -2, 0};
    Object& plane = *GM->OBJ_Player;
    auto& player = plane.get<Player>();
    plane.get<Animator>().setEnabled(false);  // a plane that was never touched would fly in again
    plane.show().setRotation(euler(0, 0, 0));
    player.OK_Pdestroyed = false;
    player.OK_shield = true;
    for (Object* returning : {GM->OBJ_Player, GM->OBJ_DroneGamePlay[GM->NUM_currentDrone]}) {
        returning->show().setPosition(returnPoint);
    }
    setTimeScale(1);
    Object& respawn = *GM->Eff_playerExplosion[RevivalBurst];
    respawn.setPosition(returnPoint);
    respawn.reshow();
    GM->OBJ_GamePlayCanvas->show();

    player.HpSliderEffect();
    player.PlayerRespwan_shield(3);
    player.OBJ_fireEffect[0]->show();
    player.MainShotStart();
    GM->Eff_DestroyTitle->hide();
    GM->AS_respwan->play();
    GM->BulletDestroy();
    get<QuestManager>().Check_SecretQuest(SecretQuest::Continues);
}

// Takes 3.2 real seconds: one before the banner, four steps of 0.3 from speed 0.5 down to 0.2, and
// one more before going home.
Routine ContinueOffer::GameOver2() {
    setTimeScale(0.6F);
    GM->GS = GameState::Gameover;
    GM->hideBanner();
    GM->OBJ_ClearMenu->show();
    co_await GM->WaitForRealSeconds(1);
    GM->showBanner(GM->LocalMng->STR_gameMenu[GameMenuText::GameOver], false, 0.5F);
    for (int tenths = 5; tenths >= 2; --tenths) {
        setTimeScale(tenths / 10.F);
        co_await GM->WaitForRealSeconds(0.3F);
    }
    co_await GM->WaitForRealSeconds(1);
    Go_GameoverHome();
}

void ContinueOffer::Go_GameoverHome() { GM->Go_Home(); }
void ContinueOffer::Go_GameoverReplay() { GM->Replay(); }
void ContinueOffer::GameoverAd() { GM->Go_CoinAdPopup(); }
