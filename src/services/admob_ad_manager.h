#pragma once

#include "engine/engine.h"
#include "platform/adverts.h"
#include "platform/settings.h"

#include <memory>
#include <string>

/// What a rewarded advert is watched for.
struct AdKind {
    enum : int {
        Roulette,
        Continue,
        ResultCoinPopup,
        Energy,
        ChallengeReplay,
        SpecialMissionReplay,
        FreeGems,
        FreeCoins,
        FreePlaneSupply,
        FreeDroneSupply,
        WeeklyBossReplay,
        Buff,
        ResultCoinButton
    };
};

class Roulette_Manager;

/// The main scene's adverts: rewarded ones from either network, routed back to the feature that asked, and two banners.
class AdmobAdManager final : public Component {
public:
    /// The bug-report type of an advert that could not be shown.
    static constexpr int failureReport = 3;
    static constexpr int toastLabelChild = 1;
    static constexpr int lockLabelChild = 0;

    Ref<Roulette_Manager> roulette_Manager;
    int Num_ad = 0;
    /// Set while an advert for a continue is being served, so that coming back from it opens no pause menu.
    bool OK_continueAd = false;
    /// The network that served the last advert.
    std::string Str_AdInfo;
    /// Not zero once adverts are removed: no banner is shown.
    int check_RemoveAd = 0;

    Ref<Object> OBJ_ToastUi;
    /// Covers over the buttons that ask for an advert, shown for a while after one has failed.
    Ref<Object> OBJ_RandomBoxLockBtn;
    Ref<Object> OBJ_FreeCoinLockBtn;
    Ref<Object> OBJ_FreeGemLockBtn;
    Ref<Object> OBJ_FreePlaneLockBtn;
    Ref<Object> OBJ_FreeDroneLockBtn;

    // Rewarded adverts (rewarded_ads.cpp).

    void PrepareAds();
    void LoadAd();
    void DestroyAd() { _rewardedAd.reset(); }
    void ShowRewardedAd(int Num_Ad);
    void AdReward();
    void AdFailed_Message();
    void _ShowAndroidToastMessage(const std::string& message);  // NOLINT(clang-diagnostic-reserved-identifier)
    void Hide_Toast() { OBJ_ToastUi->hide(); }
    Routine Lock_AdBtn();
    void LogResponseInfo() const;

    // Banners (banners.cpp).

    void LoadAd_Banner();
    void LoadAd_BannerExit();
    void CreateBannerView();
    void CreateBannerView_Exit();
    void DestroyAd_Banner() { _bannerView.reset(); }
    void DestroyAd_BannerExit() { _bannerViewExit.reset(); }
    void ShowBanner();
    void HideBanner();
    void ShowBanner_Exit();
    void HideBanner_Exit();
    void LogResponseInfo_Banner() const;

private:
    void onStart() override { PrepareAds(); }
    void noteServed(int kind, const char* networkTag);
    void grantReward();

    std::string _adUnitId = platform::settings::rewardedUnit;
    std::string _adUnitId_VIP = platform::settings::rewardedUnitVip;
    std::shared_ptr<platform::FullScreenAd> _rewardedAd;
    std::unique_ptr<platform::BannerView> _bannerView;
    std::unique_ptr<platform::BannerView> _bannerViewExit;
};
