/*
 * Loads and shows rewarded adverts and pays out what each was watched for. ShowRewardedAd tries
 * the first network and turns to FallbackRewardedAd when that has nothing to show. Either way
 * noteServed stores the kind and the network, and AdReward then reads them to grant the reward and
 * report the event. A failure on the second network ends in AdFailed_Message, which prepares both
 * networks again.
 */
#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "economy/random_box.h"
#include "economy/roulette_manager.h"
#include "frontend/drop_in.h"
#include "modes/buff.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/missions/game_mode.h"
#include "modes/weekly/weekly_boss.h"
#include "services/admob_ad_manager.h"
#include "services/fallback_ads.h"
#include "services/handlers.h"
#include "services/social_mnger.h"

void AdmobAdManager::PrepareAds() {
    // Must come before LoadAd, which requests this id.
    if (platform::isVipEdition()) _adUnitId = _adUnitId_VIP;
    check_RemoveAd = Prefs::GetInt("FirstBuyReward");
    LoadAd();
    LoadAd_Banner();
    LoadAd_BannerExit();
}

void AdmobAdManager::LoadAd() {
    DestroyAd();
    platform::primaryAds().loadRewarded(_adUnitId, whileAlive(*this, [this](const auto& advert) {
                                            platform::debugLog("rewarded advert", advert ? "loaded" : "failed to load");
                                            // After a failed load this handler stores nothing, and
                                            // ShowRewardedAd checks for a usable advert before it
                                            // shows one.
                                            if (advert) _rewardedAd = advert;
                                        }));
}

void AdmobAdManager::ShowRewardedAd(int Num_Ad) {
    if (!_rewardedAd || !_rewardedAd->canShow()) {
        get<FallbackRewardedAd>().ShowAd();
        // Noted right after the request, since the second network's handler does not know the kind
        // that AdReward will need.
        noteServed(Num_Ad, platform::settings::fallbackNetworkTag);
        return;
    }
    _rewardedAd->show(whileAlive(*this, [this, Num_Ad](platform::AdOutcome outcome) {
        // An advert that was not watched to the end pays nothing.
        if (outcome != platform::AdOutcome::Completed) return;
        noteServed(Num_Ad, platform::settings::primaryNetworkTag);
        AdReward();
        LoadAd();
    }));
}

void AdmobAdManager::noteServed(int kind, const char* networkTag) {
    Num_ad = kind;
    Str_AdInfo = networkTag;
    OK_continueAd = kind == AdKind::Continue;
}

void AdmobAdManager::AdReward() {
    // Both networks lead here, so each completed advert is counted once, whatever its kind.
    GM->DM->countAdvert();
    grantReward();
    OK_continueAd = false;
    GM->social->Event_WatchRewardAd(Num_ad, Str_AdInfo);
}

void AdmobAdManager::grantReward() {
    switch (Num_ad) {
        case AdKind::Roulette: return roulette_Manager->Start_Spin();
        case AdKind::Continue: return GM->Continue_AD();
        case AdKind::ResultCoinPopup: return GM->AD_ResultCoin();
        case AdKind::Energy: return GM->Buy_EnergyAD();
        case AdKind::ChallengeReplay: return get<ChallengeMode>().Challenge_RePlay();
        case AdKind::SpecialMissionReplay: return get<GameMode>().sMission_RePlay();
        case AdKind::FreeGems: return get<RandomBox>().Get_FreeGemAd();
        case AdKind::FreeCoins: return get<RandomBox>().Get_FreeCoinAd();
        case AdKind::FreePlaneSupply: return get<RandomBox>().Get_FreeSupplyPlaneAd();
        case AdKind::FreeDroneSupply: return get<RandomBox>().Get_FreeSupplyDroneAd();
        case AdKind::WeeklyBossReplay: return get<WeeklyBoss>().WeeklyBoss_RePlay();
        case AdKind::Buff: return get<Buff>().Get_Buff();
        case AdKind::ResultCoinButton: return GM->AD_ResultCoinBtn();
        // An unknown kind grants nothing, though AdReward still counts and reports it.
        default: return;
    }
}

void AdmobAdManager::AdFailed_Message() {
    // The buttons are not locked during gameplay.
    if (GM->GS != GameState::Gameplay) start<&AdmobAdManager::Lock_AdBtn>();
    _ShowAndroidToastMessage(GM->LocalMng->STR_toastMessage);
    GM->social->Event_BugReport(failureReport, "");
    LoadAd();
    // Once the network reports ready, this loads its placement again too.
    get<FallbackAdsInitializer>().InitializeAds();
}

void AdmobAdManager::_ShowAndroidToastMessage(const std::string& message) {
    OBJ_ToastUi->child(toastLabelChild).get<Label>().setText(message);
    // Drops the hide still pending from an earlier message. Without this, a message shown 1.5
    // seconds after another would vanish after half a second.
    cancelCall<&AdmobAdManager::Hide_Toast>();
    callAfter<&AdmobAdManager::Hide_Toast>(2);
    dropIn(*OBJ_ToastUi);
}

Routine AdmobAdManager::Lock_AdBtn() {
    const std::array covers{OBJ_RandomBoxLockBtn, OBJ_FreeCoinLockBtn, OBJ_FreeGemLockBtn, OBJ_FreePlaneLockBtn,
                            OBJ_FreeDroneLockBtn};

    for (Object* cover : covers) cover->show();
    // The covers count from 10 down to 1, one second each, and lift after ten seconds.
    for (int count = 10; count > 0; --count) {
        for (Object* cover : covers) cover->child(lockLabelChild).get<Label>().setNumber(count);
        co_await seconds(1);
    }
    for (Object* cover : covers) cover->hide();
}

void AdmobAdManager::LogResponseInfo() const {
    if (_rewardedAd) platform::debugLog("rewarded advert", _rewardedAd->responseInfo());
}
