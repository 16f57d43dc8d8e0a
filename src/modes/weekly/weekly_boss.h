#pragma once

#include "engine/engine.h"
#include "modes/picker/craft_slots.h"
#include "modes/picker/used_planes.h"
#include "modes/weekly/weekly_terms.h"

#include <array>
#include <span>

class SwipeMenu;

/// The children of a level's button. The first holds a picture of each boss; child 0 of the lock and of the two
/// outcomes is their label.
enum class WeeklyLevelPart { Pictures, Lock, Caption, Won, Failed };
/// The children of OBJ_ReadyMenu.
enum class WeeklyReadyPart { Slots, PickCover, Start, LockedStart, Reopen };

/// The bosses of the weekday, each of which can be beaten once a day at four levels.
class WeeklyBoss final : public Component, public CraftSlots {
public:
    /// The items of OBJ_Reward.
    enum Icon { Gems, Coins, Medals, PlanePieces, DronePieces, PlaneKeys, DroneKeys, RunCoins, IconCount };
    /// The child of a boss's entry that leads to it, and is shown on its days.
    static constexpr int openChild = 1;

    /// From 0 on Monday.
    int currentDay = 0;
    /// The chosen boss and level, from 0, and that level's stage.
    int BossWeek = 0;
    int LevelDiff = 0;
    int BossLevel = 10;
    int Num_RewardCoin = 0, Num_RewardGem = 0, Num_RewardMedal = 0;
    int Num_RewardPlane = 0, Num_RewardDrone = 0, Num_RewardKey = 0;
    /// The Attempt of each level of the chosen boss.
    std::array<int, weekly::levelCount> Num_WeeklyClear{};
    bool OK_WeeklyBossClear = false;
    int NUM_weeklyPlane = 0;
    int NUM_weeklyDrone = 0;
    /// The planes that have beaten the chosen boss today.
    UsedPlanes OK_usedPlane{};
    /// The row was placed, not swiped, so the next level that meets the marker is chosen already.
    bool OK_alreadyCheck = false;

    std::array<Ref<Object>, weekly::bossCount> OBJ_WeeklyBossMenu;
    Ref<Object> OBJ_WeeklyBossSelect;
    Ref<Label> TXT_MenuName;
    Ref<ScrollView> Scroll_LevelSelectBtn;
    Ref<SwipeMenu> swipe;
    std::array<Ref<Object>, weekly::levelCount> OBJ_LevelSelectBtn;
    Ref<Object> OBJ_SelectImg;
    Ref<Object> OBJ_ReadyMenu, OBJ_CompleteMenu;
    std::array<Ref<Object>, IconCount> OBJ_Reward;
    std::array<Ref<Object>, 4> Eff_Reward;
    Ref<Object> Eff_Replay;

    /// What a boss pays, in the order in which it is shown.
    static std::span<const Icon> rewardsOf(int boss);

    void Check_Weekly();
    void Check_WeeklyBossMenu() const;
    void Reset_WeeklyBoss();

    void Select_WeeklyBoss(int week);
    void Select_BossLevel(int level);
    /// Lets the row glide to a level, which the marker then chooses.
    void glideTo(int level) const;
    void Load_BossComplete();
    void Check_LevelClear() const;
    void Close_WeeklyBoss();
    void Plane_Check();
    static void PlayBtn_Lock();
    void WeeklyBoss_RePlayAD() const;
    void WeeklyBoss_RePlay();

    void Play_WeeklyBoss() const { lend(NUM_weeklyPlane, NUM_weeklyDrone); }
    void Save_BossFaild();
    void Save_BossComplete();
    void Save_Plane();

    // The way back from a run (weekly_result.cpp).
    void WeeklyBoss_Faild();
    Routine WeeklyBoss_Result();

private:
    void onPicksChanged() override;
    void showDays(std::optional<int> today) const;
    void showRewards();
    void placeRow() const;
    void saveState(int attempt);
    void EffectOff() const { Eff_Replay->hide(); }

    void returnToLevel() const;
    void payAtReveal(Icon icon) const;
    void payInPopup() const;
};
