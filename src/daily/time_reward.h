/*
 * Holds the play-time rewards: a table of tiers, the seconds played and the tiers claimed in each
 * row. One drawing method serves both rows, told apart by the buttons, marks and count passed in.
 * The timer starts with the component, and the time is saved once more on quitting.
 */
#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

/// Counts how long the game has been open today, and pays four tiers in a free and a premium row.
class TimeReward final : public Component {
public:
    struct Tier {
        int seconds;
        Prize free;
        Prize premium;
    };
    static constexpr int tierCount = 4;
    // Seconds must rise from entry to entry, since tiersReached counts the tiers passed and
    // drawRow takes that count as the first so many. At 1200 seconds the count is 3.
    static constexpr std::array<Tier, tierCount> tiers{{
        {300, {Prize::Coins, 1000}, {Prize::Coins, 2000}},
        {600, {Prize::Energy, 10}, {Prize::DroneKeys, 1}},
        {1200, {Prize::DroneDraws, 1}, {Prize::PlaneKeys, 1}},
        {1800, {Prize::PlaneDraws, 1}, {Prize::Gems, 5}},
    }};

    using Buttons = std::array<Ref<Button>, tierCount>;
    using Marks = std::array<Ref<Object>, tierCount>;

    int Num_PlayTime = 0;
    /// The tiers claimed today in each row.
    int Num_TimeReward = 0;
    int Num_TimeRewardP = 0;

    Ref<Label> TXT_playTimer;
    // Slot 0 belongs to tier 1, and likewise in the marks.
    Buttons BTN_timeReward, BTN_timeRewardP;
    Marks OBJ_RewardCheck, OBJ_RewardCheckP;

    void Save_PlayTime() const;
    void Check_TimeReward() const { drawRow(BTN_timeReward, OBJ_RewardCheck, Num_TimeReward); }
    void Check_TimeRewardP() const { drawRow(BTN_timeRewardP, OBJ_RewardCheckP, Num_TimeRewardP); }
    void Check_Alarm() const;
    /// Tiers count from 1.
    void Get_TimeReward(int reward);
    void Get_TimeRewardP(int reward);
    void Reset_TimeReward();

private:
    void onStart() override { Start_PlayTimer(); }
    void onApplicationQuit() override { Save_QuitPlayTime(); }

    void Start_PlayTimer();
    void Save_QuitPlayTime() const { Save_PlayTime(); }
    Routine Play_Timer();
    int tiersReached() const;
    void drawRow(const Buttons& buttons, const Marks& marks, int claimed) const;
    void saveClaims() const;
    void finishClaim() const;
};
