#pragma once

#include "engine/engine.h"

/// The result of a campaign stage, and the advert coins offered with it.
class ResultScreen : public virtual Component {
public:
    int NUM_minReward = 1000;
    int NUM_CoinAdCount = 0;
    int NUM_CoinAdMaxCount = 3;
    Ref<Object> OBJ_ResultMenu;
    Ref<Object> OBJ_CoinAdBtn;
    Ref<Object> OBJ_CoinAdPopup;
    std::array<Ref<Object>, 5> Eff_missionClear;
    Ref<Label> TXT_earnedCoin;
};
