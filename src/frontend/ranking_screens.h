#pragma once

#include "engine/engine.h"

/// The ranking, flag and score screens.
class RankingScreens : public virtual Component {
public:
    int NUM_flag = 0;
    int NUM_LbScore = 0;
    bool OK_RankingMenu = false;
    bool OK_RankingFlagMenu = false;
    bool OK_ScoreInfo = false;

    void Go_RankingMenu(int /*RankingType*/) {}
    void Close_RankingMenu() {}
    void Close_RankingFlagMenu() {}
    void Close_ScoreInfo() {}
};
