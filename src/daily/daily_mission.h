#pragma once

#include "daily/advert_box.h"
#include "daily/prize.h"
#include "engine/engine.h"

enum class ChestPart { Ready, Picture, Claimed };

/// The day's ten missions and the five chests that their points open. The advert box shares their screen.
class DailyMission final : public AdvertBox {
public:
    struct Chest {
        int points;
        Prize prize;
    };
    static constexpr int chestCount = 5;
    static constexpr std::array<Chest, chestCount> chests{{{20, {Prize::Coins, 3000}},
                                                           {40, {Prize::Gems, 10}},
                                                           {60, {Prize::Energy, 10}},
                                                           {80, {Prize::Coins, 6000}},
                                                           {100, {Prize::Gems, 20}}}};

    int Num_missionPoint = 0;
    std::array<int, chestCount> NUM_MissionPointDone{};
    /// How many missions, and how many chests, can be claimed.
    int NUM_MissionAlarm = 0;
    int NUM_MissionPointAlarm = 0;

    Ref<Slider> slider_DailyMissoinPoint;
    Ref<Label> Txt_DailyMissoinPoint;
    std::array<Ref<Button>, chestCount> Btn_DailyPointReward;

    /// Redraws the rows from the counters, and the advert box.
    void MissionCheck();
    void MissionReset();
    /// Holds the claim buttons back until the next count-up of coins or gems ends.
    static void ClaimButtonCheck();

    /// Missions and chests count from 1.
    void Get_DailyMissionReward(int mission);
    void Get_DailyPointReward(int reward);

    static void Go_UpgradePlane();
    static void Go_UpgradeDrone();

private:
    void onStart() override { Init_Mission(); }

    void Init_Mission() { callAfter<&DailyMission::MissionDoneCheck>(0.1F); }
    void MissionDoneCheck();
    void Check_DailyPointReward();
    void Get_DailyMissionPoint(int NumMission, int mp);
    /// True when the mission can be claimed.
    static bool drawMission(int row);
    void refreshBadge() const;
};
