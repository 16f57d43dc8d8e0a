#pragma once

#include "daily/prize.h"
#include "engine/engine.h"
#include "modes/picker/craft_picker.h"
#include "modes/picker/craft_slots.h"

#include <array>

/// The children of a reward step, on the raid's bar and on the endless modes' medal track.
enum class RewardStepPart { Prize, Received, Glow };

/// The raid: one boss whose damage carries over between flights for three days. It also owns the craft picker.
class RaidMnger final : public CraftPicker, public CraftSlots {
public:
    static constexpr int NUM_bossHp = 27'200;
    static constexpr int periodDays = 3;
    static constexpr float periodSeconds = periodDays * 86'400;
    /// What each fifth of the boss's hit points pays.
    static constexpr std::array<Prize, 5> rewards{
        {{Prize::Coins, 3000}, {Prize::Energy, 20}, {Prize::DroneKeys, 10}, {Prize::PlaneKeys, 10}, {Prize::Gems, 20}}};
    static constexpr int rewardCount = rewards.size();

    int NUM_raidPlane = 0;
    int NUM_raidDrone = 0;
    UsedPlanes OK_usedPlane{};
    int NUM_raidBuff = 0;
    /// Today's boosted planes, and with them the drones of the same numbers.
    std::array<int, 2> NUM_buffPlane{};
    float NUM_bossDamage = 0;
    /// The reward steps paid in this period.
    int NUM_raidReward = 0;
    int NUM_scroeResult = 0;
    int NUM_bestScore = 0;
    /// The boss was killed in the run that has just ended.
    bool OK_bossDestroy = false;
    /// Goes up with every period reset, by which a boss knows that its run began in an earlier period.
    int period = 0;

    Ref<Object> OBJ_StartMenu, OBJ_CompleteMenu;
    Ref<Button> BTN_raidStart;
    std::array<Ref<Button>, rewardCount> BTN_reward;
    /// The two boosted planes, then the two drones.
    std::array<Ref<Image>, 4> IMG_buff;
    /// The seconds of the period that have passed.
    Ref<Slider> bossTimeSlider;
    /// The first counts up to the damage; the second shows it at once.
    Ref<Slider> bossHpSlider, bossHpSliderDamage;
    Ref<Label> TXT_timer, TXT_riadMessage, TXT_bossHp, TXT_raidScore, TXT_raidBestScore;

    static bool unlocked();
    bool bossAlive() const { return NUM_bossDamage < NUM_bossHp; }
    /// Lights the raid's icon on the map, or greys it.
    static void showIconOpen(bool open);

    void Raid_Load();
    void PlayRaid();
    static void ReturnPlane();
    void RaidPlane_Check();
    void RaidPlane_OFF() { emptyPlaneSlot(); }
    void Reset_plane();
    /// A new day frees the planes and boosts others.
    void Raid_PlaneReset();
    /// A new period brings a new boss.
    void Raid_Reset();

    // The damage, its score and its rewards (raid_damage.cpp).
    void BossHpCheck();
    /// Pays the next step, if the damage has reached it.
    void Get_RaidReward();

private:
    void onStart() override { Raid_Load(); }
    void onPicksChanged() override { BTN_raidStart->setInteractable(bothPicked()); }

    Routine BossHpCounting();
    void showDamage(float damage) const;
    void scoreKill();
    void offerBestScore(int score);
    bool rewardDue() const;
    void showRewardSteps() const;
    Routine payWithFanfare();
};
