#pragma once

#include "engine/engine.h"

/// Rewarded adverts and banners.
class AdmobAdManager final : public Component {
public:
    bool OK_continueAd = false;

    void ShowRewardedAd(int /*Num_Ad*/) {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowBanner_Exit() {}
    void HideBanner_Exit() {}
};
