/*
 * Runs the second advert network, from its start to the showing of its rewarded placement. A
 * successful start leads through AdLoad to FallbackRewardedAd::LoadAd. A completed showing goes
 * through Dealy to AdmobAdManager::AdReward, which pays for the advert kind noted there.
 */
#include "services/fallback_ads.h"

#include "services/admob_ad_manager.h"
#include "services/handlers.h"

void FallbackAdsInitializer::InitializeAds() {
    // This has to come before _gameId is picked below; the iOS id has no such variant.
    if (platform::isVipEdition()) _androidGameId = _androidGameId_VIP;
    _gameId = platform::device().runsIos() ? _iOSGameId : _androidGameId;
    platform::fallbackAds().initialize(_gameId, _testMode, whileAlive(*this, [this](bool ready) {
                                           platform::debugLog("second advert network",
                                                              ready ? "ready" : "failed to start");
                                           if (ready) AdLoad();
                                       }));
}

void FallbackAdsInitializer::AdLoad() { get<FallbackRewardedAd>().LoadAd(); }

void FallbackRewardedAd::SelectPlacement() {
    if (platform::isVipEdition()) _adUnitId = _adUnitId_VIP;
}

void FallbackRewardedAd::LoadAd() { platform::fallbackAds().load(_adUnitId, logOutcome("loading " + _adUnitId)); }

void FallbackRewardedAd::ShowAd() {
    platform::fallbackAds().show(_adUnitId, whileAlive(*this, [this](platform::AdOutcome outcome) {
                                     auto& adverts = get<AdmobAdManager>();
                                     adverts.OK_continueAd = false;
                                     if (outcome == platform::AdOutcome::Completed) {
                                         // The reward waits a tenth of a second, by which time
                                         // ShowRewardedAd, which called ShowAd, has noted the kind
                                         // that AdReward reads.
                                         callAfter<&FallbackRewardedAd::Dealy>(0.1F);
                                         // A shown advert is used up, so the next is requested at
                                         // once.
                                         LoadAd();
                                     } else if (outcome == platform::AdOutcome::Failed) {
                                         adverts.AdFailed_Message();
                                     }
                                 }));
}

void FallbackRewardedAd::Dealy() { get<AdmobAdManager>().AdReward(); }
