#pragma once

#include "engine/engine.h"
#include "platform/settings.h"

#include <string>

/// Starts the second advert network, and has its placement loaded once it is up.
class FallbackAdsInitializer final : public Component {
public:
    std::string _androidGameId = platform::settings::fallbackGameId;
    std::string _androidGameId_VIP = platform::settings::fallbackGameIdVip;
    std::string _iOSGameId = platform::settings::fallbackGameIdIos;
    bool _testMode = false;

    void StartAds() { InitializeAds(); }
    void InitializeAds();
    void AdLoad();

private:
    void onCreate() override { StartAds(); }

    std::string _gameId;
};

/// The second network's rewarded placement, which serves when the first network has nothing to show.
class FallbackRewardedAd final : public Component {
public:
    void SelectPlacement();
    void LoadAd();
    void ShowAd();
    void Dealy();

private:
    void onCreate() override { SelectPlacement(); }

    std::string _adUnitId = "rewardedVideo";
    std::string _adUnitId_VIP = "Rewarded_Android";
};
