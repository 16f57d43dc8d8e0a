#pragma once

#include "engine/engine.h"
#include "modes/picker/craft_slots.h"

#include <array>

/// The three daily challenges: campaign stages beyond Hard, each flown once a day in another plane.
class ChallengeMode final : public Component, public CraftSlots {
public:
    static constexpr int challengeCount = 3;
    static constexpr int missionCount = 3;
    /// What a win of the first, the second and the third challenge pays.
    struct Rewards {
        enum { Coins = 1500, Pieces = 1, Gems = 5 };
    };
    /// The items of OBJ_challengeReward.
    enum Icon { CoinIcon, PlanePieceIcon, DronePieceIcon, GemIcon, RunCoinIcon, IconCount };
    template <class T>
    using PerChallenge = std::array<T, challengeCount>;

    // The day's challenges.
    /// 0 until they are first rolled.
    PerChallenge<int> NUM_challengeStage{};
    /// Each one's Attempt.
    PerChallenge<int> NUM_challengeDone{};
    /// 1 where the third mission is the share of coins, 0 where it is the challenge's own task.
    PerChallenge<int> NUM_randomMission{};
    /// The boosted planes, and with them the drones of the same numbers.
    std::array<int, 3> NUM_buffPlane{};
    /// The craft whose pieces the second challenge pays.
    int NUM_Challenge2Reward = 0;
    /// A bomb has destroyed a carrier: the second challenge's own task.
    int NUM_challenge2Mission3 = 0;
    /// The drone grade of the third challenge's own task.
    int NUM_challenge3Mission3 = 1;
    int addMedal = 0;

    // The one on the screen.
    /// Its number, from 0.
    int NUM_tempDiifcult = 0;
    PerChallenge<int> NUM_challengePlane{};
    int NUM_challengeDrone = 0;
    bool OK_victory = false;

    PerChallenge<Ref<Label>> TXT_challengeStage;
    PerChallenge<Ref<Object>> OBJ_ChallengeComplete, OBJ_ChallengeFaild;
    Ref<Label> TXT_currentLevel;
    std::array<Ref<Label>, missionCount> TXT_challengeMission, TXT_MissionReward;
    /// The missions' passed marks, then their failed marks.
    std::array<Ref<Object>, 2 * missionCount> OBJ_missionComplete;
    std::array<Ref<Object>, IconCount> OBJ_challengeReward;
    std::array<Ref<Image>, 3> IMG_buff, IMG_buffDrone;
    /// The pictures in the two slots, at which the tutorial points.
    Ref<Image>& IMG_challengePlane = IMG_planeIcon;
    Ref<Image>& IMG_challengeDrone = IMG_droneIcon;
    Ref<Object> Eff_challengeClear, Eff_missionClear, Eff_challengeReplay;
    Ref<Object> OBJ_PlaneSelectMenu;
    /// Child 0 is its title.
    Ref<Object> OBJ_CompleteMenu;
    Ref<Button> BTN_challengeStart;

    // The day's state (challenge_mode.cpp).
    void StartChallenge();
    void ChallengeLoad();
    void Check_MedalReward();
    void Set_ChallengeStage();
    void Challenge_RandomBuff();
    void Challenge_Reset();
    void GameStart_Challenge();
    void ChallengeEnd() const;
    void Challenge_RePlayAD(int diff);
    void Challenge_RePlay();

    // The screen of one challenge (challenge_screen.cpp).
    int& pickedPlane() { return NUM_challengePlane.at(NUM_tempDiifcult); }
    void Challenge_MissionCheck();
    void ChallengeBtnLock();
    void Select_Plane() { fillPlaneSlot(pickedPlane()); }
    void Unselect_Plane();
    void Reset_plane();

    // Its result (challenge_result.cpp).
    Routine Challenge_Result();

private:
    void onStart() override { StartChallenge(); }
    void onPicksChanged() override { BTN_challengeStart->setInteractable(bothPicked()); }

    static std::string key(const char* name, int challenge) { return formatText("{0}{1}", name, challenge + 1); }
    /// The plane that has flown a challenge today, or -1.
    static int flownPlane(int challenge);
    void saveState(int challenge, int attempt);
    void showMarkers(int challenge) const;
    void reopen(int challenge);
    int medalsPerMission() const { return addMedal + 6; }
    bool thirdMissionIsCoins() const { return NUM_randomMission[NUM_tempDiifcult] == 1; }
    std::string ownTaskText() const;
    void showBuffs() const;
    /// Shows the challenge's rewards in a row, with or without the run's coins at its end.
    void layOutRewards(bool withRunCoins) const;

    Routine showDefeat();
    Routine showVictory();
    void payClearReward() const;
    bool ownTaskDone() const;
    void markMission(int mission, bool passed) const;
};
