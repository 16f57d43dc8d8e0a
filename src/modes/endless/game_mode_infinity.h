#pragma once

#include "engine/engine.h"
#include "modes/endless/endless_terms.h"

#include <array>

/// The children of a weekly goal in OBJ_RewardGroup.
enum class WeeklyGoalPart { Prize, Reached, Goal };
/// The children of OBJ_RankingMenuGroup.
enum class EndlessRankingView { Rows, Loading, SignIn };

/// The two endless modes: their plays and scores, the weekly goals, the medal track and the ranking.
class GameMode_Infinity final : public Component {
public:
    /// Free plays a day, and how many more gems can buy.
    static constexpr int Num_infinityMaxPlayCount = 2;
    static constexpr int paidPlays = 3;
    static constexpr int energyCost = 4;
    /// The child of OBJ_MainRewardGroup that claims the random prize. The first four are the steps.
    static constexpr int prizeButtonChild = 5;

    /// The seconds survived in the current rocket run.
    int roket_PlayTime = 0;
    std::array<int, EndlessTerms::goalCount> reward_Goal{};
    /// The best score and the week's total as they were last shown.
    int tmep_BestScore = 0;
    int temp_TotalScore = 0;
    /// The next leaderboard query is the short one of this screen.
    bool OK_InfinityRankCheck = false;

    Ref<Object> OBJ_InfinityMenu;
    Ref<Slider> infinityMain_slider;
    Ref<Label> TXT_sliderMedal;
    Ref<Object> OBJ_MainRewardGroup;
    /// Its children 1 to 3 are labels.
    Ref<Object> OBJ_RewardInfoPopup;

    /// The screen of one mode. Child 0 is its title.
    Ref<Object> OBJ_InfinityResultMenu;
    /// Takes the screen's presses while a score is counted: the count must end, and pay, on the mode it began with.
    Ref<Object> scoreCountCover;
    /// Child 0 is its count of plays.
    Ref<Button> Btn_InfinityGamePlay;
    /// Child 0 is its price, child 1 its count of plays.
    Ref<Button> Btn_InfinityGamePlayGem;
    /// Child 0 is the mark of a new record.
    Ref<Label> TXT_InfinityBestScore;
    Ref<Label> TXT_InfinityScoreTxt, TXT_InfinityScore;
    /// The week's total.
    Ref<Slider> slider;
    Ref<Label> TXT_sliderScore;
    Ref<Object> OBJ_RewardGroup;
    Ref<Object> OBJ_RankingMenuGroup;
    /// The top three, then the player; the children of each are those of RankRow.
    std::array<Ref<Object>, 4> OBJ_InfinityRankGroup;

    void Go_InfinityMenu();
    void Close_InfinityMenu() const;
    void Go_InfinityResult(int infinity);
    void Close_InfinityResult() const;
    static bool canPayForPlay();
    static void GameStart_infinityGem();
    /// A timer that runs already goes on: only the first life starts it.
    void Start_InfinityRoketTimer();
    void Stop_InfinityRoketTimer() { stop<&GameMode_Infinity::InfinityRoket_Timer>(); }
    void Result_Infinity();

    // Rewards and resets (endless_rewards.cpp).
    void Get_RewardInfinity();
    void Check_MainRewardDone(bool Ok_sound) const;
    void Get_InfinityMainReward(int reward) const;
    void Go_InfinityRewardInfo() const;
    void Close_InfinityRewardInfo() const;
    void Reset_Infinity();

    // The ranking area (endless_ranking.cpp).
    void Check_LeaderboardLogin();
    void Go_RankingInfinity();
    void showRankingView(EndlessRankingView view) const;

private:
    /// The mode whose screen or run is on.
    static const EndlessTerms& kind();
    void showScores();
    void showTotal(int total) const;
    void Check_GamePlayCount() const;
    void showPlayButtons(int plays) const;
    Routine InfinityRoket_Timer();
    Routine Infinity_ScoreCount();

    void showGoals();
    void markGoalsReached(int reached) const;

    void showRanking();
    void Get_UserRanking() const;
};
