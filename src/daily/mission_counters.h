#pragma once

#include "engine/engine.h"

/// The day's missions in the order of their rows.
enum class Mission {
    Attend,
    Kill,
    SupplyKill,
    CoinGet,
    Upgrade,
    UpgradeDrone,
    Roulette,
    SpecialSupply,
    SupplyOpen,
    SupplyOpenDrone
};
inline constexpr int missionCount = 10;

template <class T>
using PerMission = std::array<T, missionCount>;

/// What the day's ten missions have counted so far, and the rows that show it.
class MissionCounters : public virtual Component {
public:
    int NUM_MissionAttend = 0;
    int NUM_MissionEnemyKill = 0;
    int NUM_MissionSupplyKill = 0;
    int NUM_MissionCoinGet = 0;
    int NUM_MissionUpgrade = 0;
    int NUM_MissionUpgradeDrone = 0;
    int NUM_MissionRoulette = 0;
    int NUM_MissionSpecialSupply = 0;
    int NUM_MissionSupplyOpen = 0;
    int NUM_MissionSupplyOpenDrone = 0;
    PerMission<int> NUM_MissionDone{};

    /// A slider's parent is its mission's row.
    PerMission<Ref<Slider>> slider_DailyMissoin;
    PerMission<Ref<Button>> BTN_MissionClaim;
    PerMission<Ref<Object>> OBJ_MissionGo;

    /// Adds to a counter, saves it and redraws the missions.
    void countMission(Mission mission, int amount);
};

struct MissionTerms {
    /// The end of its two saved keys.
    const char* suffix;
    int MissionCounters::*counter;
    int goal;
    int points;

    std::string counterKey() const { return std::string("Mission_") + suffix; }
    std::string claimedKey() const { return std::string("MissionDone_") + suffix; }
};

inline constexpr PerMission<MissionTerms> missionTerms{{
    {"Attend", &MissionCounters::NUM_MissionAttend, 1, 5},
    {"Kill", &MissionCounters::NUM_MissionEnemyKill, 200, 5},
    {"SupplyKill", &MissionCounters::NUM_MissionSupplyKill, 5, 10},
    {"CoinGet", &MissionCounters::NUM_MissionCoinGet, 300, 10},
    {"Upgrade", &MissionCounters::NUM_MissionUpgrade, 3, 10},
    {"UpgradeDrone", &MissionCounters::NUM_MissionUpgradeDrone, 3, 10},
    {"Roulette", &MissionCounters::NUM_MissionRoulette, 1, 10},
    {"SpecialSupply", &MissionCounters::NUM_MissionSpecialSupply, 1, 10},
    {"SupplyOpne", &MissionCounters::NUM_MissionSupplyOpen, 2, 15},
    {"SupplyOpneDrone", &MissionCounters::NUM_MissionSupplyOpenDrone, 2, 15},
}};
