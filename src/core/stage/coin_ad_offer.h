#pragma once

#include "engine/engine.h"

/// Coins for an advert after a victory: a small button on most results, and now and then a pop-up that offers more.
class CoinAdOffer : public virtual Component {
public:
    int NUM_minReward = 1000;
    Ref<Object> OBJ_CoinAdPopup;
    /// Covers the pop-up's advert button until the player has once taken the reward without an advert.
    Ref<Object> OBJ_CoinAdFreeBtn;
    Ref<Object> OBJ_CoinAdBtn;
    Ref<Label> TXT_adReward;
    Ref<Label> TXT_adRewardCoinBtn;

    void Go_CoinAdPopup();

private:
    int NUM_CoinAdCount = 0;
    int NUM_CoinAdMaxCount = 3;
};
