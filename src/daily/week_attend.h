#pragma once

#include "daily/calendar_day.h"
#include "daily/prize.h"
#include "engine/engine.h"

/// The seven-day calendar, on its pop-up. It runs once, a day for each date, and a missed date loses nothing.
class WeekAttend final : public Component {
public:
    static constexpr int days = 7;
    static constexpr std::array<Prize, days> prizes{{{Prize::Coins, 10000},
                                                     {Prize::DroneDraws, 5},
                                                     {Prize::Coins, 15000},
                                                     {Prize::PlaneDraws, 5},
                                                     {Prize::Gems, 20},
                                                     {Prize::Drone, attendanceCraft},
                                                     {Prize::Plane, attendanceCraft}}};

    std::array<Ref<Button>, days> BTN_rewardBtn;
    std::array<Ref<Object>, days> OBJ_rewardCheck;
    Ref<Object> Eff_rewardGet;

    /// Days count from 1.
    void Get_Reward(int Num_day);

private:
    void onEnable() override { Show_WeekAttend(); }
    void onDisable() override { Eff_rewardGet->hide(); }

    void Show_WeekAttend() const;
};
