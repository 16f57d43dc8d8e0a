#pragma once

#include "core/pending_credits.h"
#include "economy/free_rewards.h"

class Roulette;

/// Children of the two claim buttons of the spin-count mission.
enum class SpinPrizePart { Claimed = 1, Claimable };

/// The day's spins, which go on the lucky wheel or on the box pick, their cool-down, and the mission that counts them.
class RandomBox final : public FreeRewards {
public:
    /// By slice.
    static constexpr std::array<Prize, 12> wheelPrizes{{{Prize::Gems, 50},
                                                        {Prize::DroneKeys, 3},
                                                        {Prize::PlaneDraws, 5},
                                                        {Prize::Gems, 10},
                                                        {Prize::PremiumDays, 1},
                                                        {Prize::DroneDraws, 1},
                                                        {Prize::Coins, 20000},
                                                        {Prize::PlaneDraws, 1},
                                                        {Prize::Stones, 1},
                                                        {Prize::Coins, 4000},
                                                        {Prize::DroneDraws, 5},
                                                        {Prize::PlaneKeys, 3}}};

    struct Box {
        Prize prize;
        /// It wins the rolls from 1 to 99 that lie above the previous box's and up to this one.
        int lastRoll;
    };
    static constexpr std::array<Box, 6> boxes{{{{Prize::Gems, 15}, 20},
                                               {{Prize::Coins, 5000}, 40},
                                               {{Prize::PlaneDraws, 1}, 60},
                                               {{Prize::DroneDraws, 1}, 80},
                                               {{Prize::PlaneKeys, 3}, 90},
                                               {{Prize::DroneKeys, 3}, 99}}};

    struct MissionStage {
        int spins;
        Prize prize;
    };
    static constexpr std::array<MissionStage, 2> missionStages{{{5, {Prize::Coins, 1500}}, {10, {Prize::Gems, 5}}}};

    Ref<Roulette> roulette;
    std::array<Ref<Object>, boxes.size()> OBJ_randomReward;
    Ref<Object> OBJ_rewardSelect;
    Ref<Button> BTN_adWatch;
    Ref<Object> BTN_reardGet, OBJ_resultEff;
    Ref<Label> TXT_delayTimeLobby, TXT_delayTime, TXT_RemainingTime;
    /// Spins left today, and spins a day.
    int NUM_RemainingTime = 0;
    int maxWatchAd = 5;
    int NUM_ResultReward = 0;
    Ref<Slider> Slider_RandomBox;
    /// How many of the mission's prizes are claimed.
    int NUM_MissionDone = 0;
    Ref<Button> Btn_rewardCoin, Btn_rewardGem;
    /// Offers the first spin, which is free.
    Ref<Object> OBJ_FreeReward;

    void Start_RandomBox();
    void Start_RandomBoxTimer();
    void Stop_RandomBoxTimer();
    /// Whether a spin or a box pick can start.
    bool ready() const { return BTN_adWatch->interactable() && !busy_; }
    /// From the start of a spin or a box pick until its prize is given.
    bool busy() const { return busy_; }

    void Start_Roulette();
    void Get_RouletteReward(int spinRewrad);
    /// A paid spin that the wheel cannot show pays the slice at once.
    void Get_RouletteRewardUnseen(int slice);
    void Get_RouletteRewardFree();

    void StartRandomBox();
    void GetReward();
    static int Check_RandomReward();

    void RandomBoxMission();
    void GetMissionReward(int rewardNum);

private:
    void setSpinning(bool spinning);
    void showState(bool canSpin, const std::string& caption) const;
    void showSpinsLeft() const;
    void spendSpin();
    /// Starts the cool-down, unless that was the day's last spin.
    void rest();
    void saveCurrentTime();
    void End_FreeRoulette();
    Routine DailyTimer();
    Routine RandomSelect();

    bool busy_ = false;
    DateTime startTime;
    int TargetTime = 7200;
    PendingCredits::Ticket pickedPrize_ = -1;
};
