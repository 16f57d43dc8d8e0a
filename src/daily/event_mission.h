#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

enum class EventMissionPart { Gauge, Task, Progress, Points, Claim };
enum class EventItemPart { Buy, Stock, SoldOut };

/// The New Year event, on its lobby icon: five ladders of missions whose steps pay points, and a shop that takes them.
class Event_Mission final : public Component {
public:
    struct Item {
        Prize prize;
        int cost;
        int limit;
    };
    static constexpr int ladderCount = 5;
    static constexpr int steps = 14;
    static constexpr int pointsPerStep = 4;
    static constexpr int itemCount = 8;
    static constexpr std::array<Item, itemCount> items{{
        {{Prize::Gems, 20}, 20, 3},
        {{Prize::Coins, 10000}, 20, 3},
        {{Prize::PremiumDays, 1}, 50, 1},
        {{Prize::PlaneDraws, 1}, 10, 3},
        {{Prize::DroneDraws, 1}, 10, 3},
        {{Prize::Energy, 20}, 10, 3},
        {{Prize::PlaneKeys, 10}, 10, 1},
        {{Prize::DroneKeys, 10}, 10, 1},
    }};

    int Num_EventPoint = 0;

    Ref<Object> OBJ_EventMissionMenu;
    Ref<Label> Txt_EventPoint, Txt_EventMenuTitle, Txt_EventDate;
    Ref<Object> OBJ_EventMissionGroup, OBJ_EventRewardGroup;
    std::array<Ref<Object>, ladderCount> OBJ_EventMissionList;
    std::array<Ref<Object>, itemCount> OBJ_EventMissionRewardList;
    Ref<Object> Eff_GetMissionPoint;
    /// The badges of the icon and of the two tabs.
    Ref<Object> OBJ_EventMissionAlarm, OBJ_MissionAlarm, OBJ_RewardAlarm;

    /// Missions count from 1 in their keys.
    static std::string progressKey(int mission) { return formatText("EventMissionProgress_{0}", mission); }
    static void Reset_EventMission();

    void Go_EventMission() const;
    void Close_EventMission() const;
    void Go_EventMissionGroup() const { showTab(true); }
    void Go_EventRewardGroup() const { showTab(false); }

    void Check_EventMission() const;
    /// Rows and items count from 0.
    void Get_EventMissionReward(int Num_mission);
    void buyItem(int item);

private:
    void onStart() override { Start_EventMission(); }

    void Start_EventMission();
    void showTab(bool missions) const;
    void Check_EventMissionReward() const;
    void Check_EventMissionAlarm() const;
    void Spend_Point(int needPoint);
    void savePoints() const;
};
