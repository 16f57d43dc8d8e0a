#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

/// The day clock. It follows the device's calendar, recharges energy, and on a new date counts the attendance and
/// starts the daily resets.
class DailyReward final : public Component {
public:
    static constexpr std::string_view dayPattern = "yyyy-MM-dd";
    static constexpr std::string_view timePattern = "yyyy-MM-dd HH:mm:ss tt";
    /// Seconds for one point of energy.
    static constexpr int NUM_energyChargingTime = 60;
    /// How often the time of leaving is saved while the game runs, in seconds of real time.
    static constexpr int leavingMarkInterval = 10;

    /// The attendance slots before the last, which pays the two below and a bonus.
    static constexpr std::array<Prize, 6> slotPrizes{{{Prize::Coins, 4000},
                                                      {Prize::Gems, 10},
                                                      {Prize::PlaneDraws, 1},
                                                      {Prize::Coins, 4000},
                                                      {Prize::Gems, 10},
                                                      {Prize::DroneDraws, 1}}};
    static constexpr int lastSlot = 6;
    static constexpr Prize lastSlotGems{Prize::Gems, 40};
    static constexpr Prize lastSlotCoins{Prize::Coins, 10000};
    /// Of each kind, for a player who owns the bonus plane already.
    static constexpr int lastSlotKeys = 10;

    /// The attendance slot that is next in the seven-day cycle.
    int Num_Day = 0;
    int Num_AttendDay = 0;
    int NUM_energyTimer = NUM_energyChargingTime;
    /// When the game last started or resumed.
    DateTime sysTime;
    /// The clock is running.
    bool OK_ServerTime = false;
    /// The words in front of the count-downs.
    std::string SRT_reset;
    /// The count-down to midnight. It moves to whichever menu shows it.
    Ref<Label> TXT_RestTimer;

    std::array<Ref<Object>, lastSlot + 1> OBJ_DaySelect;
    Ref<Object> Eff_rewardSelect;
    Ref<Object> Eff_rewardGet;
    Ref<Object> OBJ_7AttendRewardIcon;
    /// The badge of the slots' own lobby button.
    Ref<Object> slotsBadge;

    bool CheckDateChange();
    void ReCheckTime() { restart<&DailyReward::DailyTimer>(); }
    /// Credits the energy that recharged since `leftAt`.
    void Check_EnergyCharging();

    void Reset_AttendReward() const;
    void Check_AttendReward() const;
    /// Claims today's slot.
    void RewardClaim();

    /// Lights the raid's badge if its period is over.
    void raidDay_Check() const;
    /// Counts the period down on the open raid screen, and begins the next when it ends.
    void RaidDealyTimer_start();

private:
    void onStart() override { Start_DailyCycle(); }
    void onApplicationPause(bool paused) override { Check_PauseResume(paused); }
    void onApplicationQuit() override { Save_QuitTime(); }

    void Start_DailyCycle();
    void Check_PauseResume(bool pause);
    void Save_QuitTime() { saveCurrentTime(); }
    void saveCurrentTime();
    Routine markLeaving();
    void catchUp();
    Routine DailyTimer();
    void tickEnergy();
    void beginNewDay();

    /// The daily resets, in two groups a moment apart.
    void OnTimePass();
    void DateResetDelay();

    void giveLastSlot() const;
    void raidDay_Check2() const;
    Routine DealyTimer_raid();
    void endRaidPeriod();

    std::string strToday;
    std::string strLastAttendday;
    DateTime nextDay;
    DateTime nextDay_raid;
    bool bPaused = false;
    /// The time of leaving is due to be saved.
    bool OK_energyCharging = false;
    /// The time of leaving that the latest start or resume found. A new day credits the recharge since then again.
    std::string leftAt;
};
