#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

struct StarMilestone {
    Prize prize;
    /// Comes with the prize: energy with coins, or a little extra with a drone.
    Prize extra;
    /// Replaces both when the drone is owned already.
    Prize instead;
};

inline constexpr int starMilestoneCount = 36;
/// The stars that milestone 0 to 35 needs.
constexpr int starGoal(int milestone) { return milestone < 3 ? 5 << milestone : 15 * (milestone - 1); }
StarMilestone starMilestone(int milestone);

/// The milestones that the campaign's stars open, claimed one after the other.
class StarReward final : public Component {
public:
    int NUM_doneStarReward = 0;

    Ref<ScrollView> scrollRect;
    /// The one claim button, which moves to the milestone that can be claimed.
    Ref<Object> OBJ_starRewardBtn;
    std::array<Ref<Object>, starMilestoneCount> OBJ_starReward;
    std::array<Ref<Image>, starMilestoneCount> IMG_starReward;
    Ref<Label> TXT_colletStar;
    Ref<Label> TXT_goaltStar;
    Ref<Object> OBJ_starRewardAlarm;

    void CheckStarReward() const;
    void GetStarReward();

private:
    void onStart() override;

    void Check_StarRewardDone() const;
    static void Get_CoinEnergy(int addCoins, int addEnergy);
    static void announceDrone(const StarMilestone& milestone);
};
