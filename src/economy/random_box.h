#pragma once

#include "engine/engine.h"

/// The lucky wheel's allowance and the shop's free rewards.
class RandomBox final : public Component {
public:
    int NUM_RemainingTime = 0;
    Ref<Object> OBJ_MainShopAlarm;

    void Start_RandomBox() {}
    void Start_RandomBoxTimer() {}
    void Stop_RandomBoxTimer() {}
    void Check_Alarm() {}
    void Get_FreeGemAd() {}
    void Get_FreeCoinAd() {}
    void Get_FreeSupplyPlaneAd() {}
    void Get_FreeSupplyDroneAd() {}
    int maxWatchAd = 10;
    Ref<Object> OBJ_FreeReward;
};
