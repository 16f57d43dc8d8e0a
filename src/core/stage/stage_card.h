#pragma once

#include "core/stage/mission_flags.h"
#include "engine/engine.h"

/// The items of OBJ_rewardIcon and OBJ_rewardCheck.
enum RewardIcon : int { CoinReward, PlanePieceReward, GemReward, CollectedCoins, DronePieceReward, RewardIconCount };
/// The children of OBJ_SelectMenu.
enum class SelectMenuChild { WrongPlane, PlayPanel };
/// The children of the all-clear reward's label.
enum class AllClearIcon { DroneKey, Medal, Gem, PlaneKey };

/// The card on which a stage's difficulty is chosen. The result pays and judges exactly what the card last showed.
class StageCard : public virtual Component {
public:
    int NUM_rewardCoin = 0;
    int NUM_rewardGem = 0;
    /// The craft, from 1, whose pieces a first clear gives.
    int NUM_rewardAirplane = 0;
    int NUM_rewardDrone = 0;
    int NUM_rewardAirplanePiece = 0;
    int NUM_rewardDronePiece = 0;
    /// The targets in percent: enemies destroyed, hit points kept, coins collected.
    int bonusMission1 = 0;
    int bonusMission2 = 0;
    int bonusMission3 = 0;
    int rewradCoin = 0;
    int rewradAllClear = 0;

    Ref<Object> OBJ_MapSelectMenu;
    Ref<Object> OBJ_SelectMenu;
    Ref<Label> TXT_currentLevel;
    Ref<Object> OBJ_difficultySelectImg;
    /// The clear ticks, each a child of its difficulty's button.
    std::array<Ref<Object>, 3> OBJ_difficultyClearCheck;
    std::array<Ref<Object>, RewardIconCount> OBJ_rewardIcon;
    std::array<Ref<Object>, RewardIconCount> OBJ_rewardCheck;
    Ref<Image> IMG_rewardAirplane;
    Ref<Image> IMG_rewardDrone;
    Ref<Label> TXT_rewardCoin;
    Ref<Label> TXT_rewardAirplane;
    Ref<Label> TXT_rewardDrone;
    Ref<Label> TXT_rewardGem;
    std::array<Ref<Label>, BonusMissionCount> TXT_mission;
    std::array<Ref<Label>, BonusMissionCount> TXT_missionReward;
    Ref<Object> OBJ_PlayBtnLock;
    Ref<Label> TXT_energyPlay;
    Ref<Label> TXT_difficultyLock;
    Ref<Label> TXT_wrongPlane;
    Ref<Label> TXT_wrongPlaneName;
    Ref<Image> IMG_wrongPlane;

    void SelectDifficulty_Easy();
    void SelectDifficulty_Normal();
    void SelectDifficulty_Hard();
    void selectDifficulty(int difficulty);
    /// The drone level recommended for the current stage and difficulty.
    int Check_BaseLevel() const;
    void GameStart_Lock();

private:
    void showFirstClearRewards(int stars);
    void showMissions();
    void showAllClearReward();
    /// Whether the card may be played; if not, it says why.
    bool showLocks(int stars);
    /// Whether the equipped craft fall short.
    bool showRecommendation();
};
