#pragma once

#include "engine/engine.h"
#include "services/game_service_ids.h"

#include <cstdint>
#include <functional>
#include <string>

/// The game's side of sign-in, achievements and analytics.
class SocialMnger final : public Component {
public:
    enum RankingLabel { NameLabel, ScoreLabel };
    /// The ranking score is lifetime kills and this much for each star.
    static constexpr int pointsPerStar = 100;

    std::array<Ref<Label>, 2> TXT_Ranking;
    /// What stands before the score on its label.
    std::string STR_Rank;
    /// Whether the analytics and authentication platform passed its readiness check.
    bool app = false;

    // Sign-in (social_mnger.cpp).

    void InitServices();
    void SignInCheck();
    void SignIn();
    void SignIn_Gueset();
    void SignOut();
    void ShowAchievementUI();
    void LoginCheck();
    void Get_UserInfo();
    void LbScoreCheck();
    void Set_ScoreLanguage();
    static Routine GoogleLogin();
    static Routine SignInWIthGuest();

    /// Signs in with the platform's dialog, saves how that went, takes the signed-in steps, then calls `then`.
    void signInInteractively(std::function<void(bool signedIn)> then = {});
    /// What follows every successful sign-in.
    void takeSignedInSteps();

    // Achievements (achievements.cpp). Nothing is reported, or remembered, while signed out.

    void SetAchievement(const std::string& Achieve_Id);
    void CheckAchievement();
    void SetAchievement_Tutorial();
    void SetAchievement_plane();
    void SetAchievement_drone();
    void SetAchievement_enemyKill();

    // Analytics (analytics_events.cpp). The names and values are a contract with the dashboard.

    void Event_LevelStart();
    void Event_StageComplete();
    void Event_StageFail();
    void Event_Continue(int Choice);
    void Event_WatchRewardAd(int NUM_Ad, const std::string& AdInfo);
    void Event_AdRewardBox(int Reward);
    void Event_PlaneLevelUp(int PlaneNum, int currentLevel);
    void Event_DroneLevelUp(int DroneNum, std::int64_t currentLevel);
    void Event_SupplyBoxOpen(int Num_SupplyType);
    void Event_Attend(int Num_attend);
    void Event_inAppDate(int inAppType);
    void Event_QuestComplete(int NUM_quest);
    void Event_BannerClick();
    void Event_ReviewStar(float star);
    void Event_BugReport(int bugType, const std::string& Str_bug);

private:
    void onStart() override { InitServices(); }
};
