#pragma once

#include "engine/engine.h"
#include "platform/adverts.h"

#include <memory>

/// Loads the advert that the boot scene shows once loading is done.
class AppOpenAdManager final : public Component {
public:
    /// Above 0 when no advert will come, so that the boot scene need not wait for one.
    int check_RemoveAd = 0;
    bool OK_LoadedAd = false;

    void SetupAppOpenAd();
    void LoadAd();
    void DestroyAd() { _appOpenAd.reset(); }
    void ShowAd();
    void LogResponseInfo() const;

private:
    static constexpr TimeSpan TIMEOUT = TimeSpan::fromHours(4);

    void onStart() override { SetupAppOpenAd(); }

    DateTime _expireTime;
    std::shared_ptr<platform::FullScreenAd> _appOpenAd;
};
