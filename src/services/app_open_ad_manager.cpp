/*
 * Decides at start whether this player gets an app-open advert, loads one if so, and shows it on
 * request. The load's callback stores the advert with an expiry time, which ShowAd checks. A
 * showing that does not fail leads back to LoadAd, so the next advert is requested straight away.
 */
#include "services/app_open_ad_manager.h"

#include "core/encrypted_player_prefs.h"
#include "core/stage_table.h"
#include "services/handlers.h"

void AppOpenAdManager::SetupAppOpenAd() {
    Prefs::installKeys();
    const std::string applicationId = platform::device().applicationId();
    platform::debugLog("application", applicationId);
    // Three things must hold: the free app's id, a FirstBuyReward of 0 and at least one star on
    // stage 1.
    const bool wanted = applicationId == platform::settings::freeAppId && Prefs::GetInt("FirstBuyReward") == 0 &&
                        Prefs::GetInt(stages::starsKey(1)) >= 1;
    check_RemoveAd = wanted ? 0 : 1;
    if (!wanted) return;
    platform::primaryAds().initialize({});
    LoadAd();
}

void AppOpenAdManager::LoadAd() {
    DestroyAd();
    platform::primaryAds().loadAppOpen(platform::settings::appOpenUnit, whileAlive(*this, [this](const auto& advert) {
                                           platform::debugLog("app-open advert", advert ? "loaded" : "failed to load");
                                           if (!advert) return;
                                           _appOpenAd = advert;
                                           // An advert loaded at 10:00 counts as not ready from
                                           // 14:00 on.
                                           _expireTime = now() + TIMEOUT;
                                           OK_LoadedAd = true;
                                       }));
}

void AppOpenAdManager::ShowAd() {
    if (!_appOpenAd || !_appOpenAd->canShow() || now() >= _expireTime) {
        return platform::debugLog("app-open advert", "not ready");
    }
    _appOpenAd->show(whileAlive(*this, [this](platform::AdOutcome outcome) {
        if (outcome != platform::AdOutcome::Failed) LoadAd();
    }));
}

void AppOpenAdManager::LogResponseInfo() const {
    if (_appOpenAd) platform::debugLog("app-open advert", _appOpenAd->responseInfo());
}
