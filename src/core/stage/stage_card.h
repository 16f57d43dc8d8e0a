#pragma once

#include "engine/engine.h"

/// The card of the chosen stage: difficulty, rewards and bonus missions.
class StageCard : public virtual Component {
public:
    int Check_BaseLevel() const { return 0; }
    int NUM_rewardCoin = 0;
    int NUM_rewardGem = 0;
    int NUM_rewardAirplane = 0;
    int NUM_rewardAirplanePiece = 0;
    int NUM_rewardDrone = 0;
    int NUM_rewardDronePiece = 0;
    int rewradCoin = 0;
    int rewradAllClear = 0;
    int bonusMission1 = 0;
    int bonusMission2 = 0;
    int bonusMission3 = 0;
    std::array<std::int64_t, 12> NUM_missionComplete{};

    Ref<Object> OBJ_MapSelectMenu;
    Ref<Object> OBJ_SelectMenu;
    Ref<Object> OBJ_PlayBtnLock;
    std::array<Ref<Object>, 3> OBJ_difficultyClearCheck;
    std::array<Ref<Object>, 5> OBJ_rewardIcon;
    Ref<Label> TXT_currentLevel;
    Ref<Label> TXT_difficultyLock;
    Ref<Label> TXT_energyPlay;
    std::array<Ref<Label>, 4> TXT_mission;
    Ref<Image> IMG_rewardAirplane;
    Ref<Image> IMG_rewardDrone;

    void selectDifficulty(int /*difficulty*/) {}
    void SelectDifficulty_Easy() {}
    void SelectDifficulty_Normal() {}
    void SelectDifficulty_Hard() {}
};
