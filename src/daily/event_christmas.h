/*
 * Declares the calendar's prizes, its progress and the scene objects that it draws on.
 * EventManager reaches the component through the lobby icon, writes its dates and ends it, while
 * the daily reset calls Reset_ChristmasAttend().
 */
#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

/// The Christmas calendar, on its lobby icon: one door for each date.
class Event_Christmas final : public Component {
public:
    static constexpr int days = 10;
    // In the order of the doors; OBJ_RewardBtn goes by the same index.
    static constexpr std::array<Prize, days> prizes{{{Prize::DroneDraws, 1},
                                                     {Prize::PlaneDraws, 1},
                                                     {Prize::Medals, 100},
                                                     {Prize::Coins, 4000},
                                                     {Prize::Gems, 10},
                                                     {Prize::Energy, 100},
                                                     {Prize::DroneKeys, 10},
                                                     {Prize::PlaneKeys, 10},
                                                     {Prize::Medals, 100},
                                                     {Prize::PremiumDays, 1}}};

    // Doors opened so far, from 0 to 10, and so also the index of the next one.
    int Num_ChristmasAttend = 0;

    Ref<Object> OBJ_ChristmasAttendMenu;
    Ref<Object> OBJ_ChristmasStartSkin;
    Ref<Object> Eff_ChristmasSnow;
    Ref<Object> Eff_RewardSelect;
    // Lit only while a door can be claimed.
    Ref<Object> OBJ_ChristmasAlarm;
    std::array<Ref<Object>, days> OBJ_RewardBtn;
    Ref<Label> Txt_eventDate;

    void Go_ChristmasAttend() const;
    void Close_ChristmasAttend() const;
    void Get_Reward();
    void Reset_ChristmasAttend();
    // Leaves the saved progress alone; EventManager clears that itself.
    void End_event() const;

private:
    void onStart() override { Start_ChristmasAttend(); }

    void Start_ChristmasAttend();
    void Check_AttendReward() const;
};
