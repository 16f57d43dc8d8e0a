/*
 * Creates, loads, shows and hides two banners, one at the bottom and a box for the exit menu.
 * Loading creates a missing view first, and a new view is hidden until a Show call. The Show calls
 * need check_RemoveAd to be 0 and the view to exist.
 */
#include "core/game_mnger.h"
#include "services/admob_ad_manager.h"
#include "services/handlers.h"

void AdmobAdManager::LoadAd_Banner() {
    if (!_bannerView) CreateBannerView();
    _bannerView->load(logOutcome("loading the bottom banner"));
}

void AdmobAdManager::LoadAd_BannerExit() {
    if (!_bannerViewExit) CreateBannerView_Exit();
    _bannerViewExit->load(logOutcome("loading the exit banner"));
}

void AdmobAdManager::CreateBannerView() {
    DestroyAd_Banner();
    _bannerView = platform::primaryAds().createBanner(platform::settings::bannerUnit, platform::BannerKind::Bottom);
    HideBanner();
}

void AdmobAdManager::CreateBannerView_Exit() {
    DestroyAd_BannerExit();
    _bannerViewExit =
        platform::primaryAds().createBanner(platform::settings::exitBannerUnit, platform::BannerKind::Box);
    HideBanner_Exit();
}

void AdmobAdManager::ShowBanner() {
    if (check_RemoveAd == 0 && _bannerView) _bannerView->show();
}

void AdmobAdManager::HideBanner() {
    if (_bannerView) _bannerView->hide();
}

void AdmobAdManager::ShowBanner_Exit() {
    const bool withBanner = check_RemoveAd == 0 && _bannerViewExit;
    if (withBanner) _bannerViewExit->show();
    // Exactly one of the two menu objects is set active, so the exit menu still appears when there
    // is no banner to show.
    GM->OBJ_ExitMenuBanner->setActive(withBanner);
    GM->OBJ_ExitMenu->setActive(!withBanner);
}

void AdmobAdManager::HideBanner_Exit() {
    GM->OBJ_ExitMenuBanner->hide();
    if (_bannerViewExit) _bannerViewExit->hide();
}

void AdmobAdManager::LogResponseInfo_Banner() const {
    if (_bannerView) platform::debugLog("bottom banner", _bannerView->responseInfo());
}
