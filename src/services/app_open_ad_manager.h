#pragma once

#include "engine/engine.h"

/// The advert shown while the game loads.
class AppOpenAdManager final : public Component {
public:
    /// Above 0 when no advert will come.
    int check_RemoveAd = 1;
    bool OK_LoadedAd = false;

    void ShowAd() {}
};
