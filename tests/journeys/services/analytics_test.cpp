/*
 * Compares the exact text of analytics events with what the social manager is expected to send.
 * The helpers set the stage and difficulty directly, call one event method and return the line it
 * logged, so no stage is played. The cases cover day and craft buckets, modes that must stay
 * silent and the edges of each index range.
 */
#include "services/social_mnger.h"
#include "support/journey.h"

class AnalyticsEvents : public Journey {
protected:
    void SetUp() override { game.load(Save::Early).boot(); }

    /// The one event that a call sends, or the empty text.
    template <class Method, class... Arguments>
    std::string sent(Method method, Arguments... arguments) {
        events().clear();
        (gm().social.get()->*method)(arguments...);
        // Only an expectation, so if more than one event was sent the first is still returned.
        EXPECT_LE(events().size(), 1U);
        return events().empty() ? "" : events().front();
    }
    // The expected texts show the naming: difficulty 0 gives "Stage_5", 1 gives "Stage(normal)_12"
    // and 2 gives "Stage(hard)_7".
    void play(int stage, int difficulty) {
        gm().NUM_currentLevel = stage;
        gm().NUM_currentDifficulty = difficulty;
    }
};

TEST_F(AnalyticsEvents, AStartTellsOfTheStageTheCraftAndThePlayersDay) {
    // A missing key counts as the first day, unlike a saved 0, which falls into Day5More below.
    Prefs::DeleteKey("AttendNum_All");
    play(12, 1);
    EXPECT_EQ(sent(&SocialMnger::Event_LevelStart),
              R"x(Game_Start level_name_normal="Stage(normal)_12" character="Plane_1" Drone="Drone_1" )x"
              R"x(Day1="Stage(normal)_12" 전투기레벨="전투기레벨낮음_12")x");
    play(5, 0);
    // Raises the craft's level, which changes the last field to its high wording and drops the
    // stage number from it.
    game.set("playerLevel1", 1);
    for (const auto& [days, bucket] : {std::pair{3, "Day3"}, {0, "Day5More"}, {6, "Day5More"}}) {
        game.set("AttendNum_All", days);
        EXPECT_THAT(sent(&SocialMnger::Event_LevelStart),
                    testing::EndsWith(bucket + std::string(R"(="Stage_5" 전투기레벨="전투기레벨높음")")));
    }
}

TEST_F(AnalyticsEvents, OnlyAFailureIsReportedOutsideTheCampaign) {
    play(7, 2);
    EXPECT_EQ(sent(&SocialMnger::Event_StageComplete), R"x(Game_Complete level_name_hard="Stage(hard)_7")x");
    EXPECT_EQ(sent(&SocialMnger::Event_Continue, 2),
              R"x(Game_Continue level_name="Stage(hard)_7" ContinueChoice="Continue_Gem2")x");
    // Each flag is switched on alone and off again, so every round tests a single mode.
    for (bool* mode : {&gm().OK_testPlay, &gm().OK_challengeMode, &gm().OK_raid, &gm().OK_weeklyBoss}) {
        *mode = true;
        // The joined text is empty only if all three calls sent nothing.
        EXPECT_EQ(sent(&SocialMnger::Event_LevelStart) + sent(&SocialMnger::Event_StageComplete) +
                      sent(&SocialMnger::Event_Continue, 0),
                  "");
        EXPECT_NE(sent(&SocialMnger::Event_StageFail), "");
        *mode = false;
    }
    // Difficulty 3 also silences completion, while a failure falls back to the plain stage name.
    play(7, 3);
    EXPECT_EQ(sent(&SocialMnger::Event_StageComplete), "");
    EXPECT_EQ(sent(&SocialMnger::Event_StageFail), R"(Game_Fail level_name="Stage_7")");
}

TEST_F(AnalyticsEvents, TheEndsOfEachTableAreReportedAndWhatLiesBeyondIsNot) {
    using S = SocialMnger;
    play(9, 2);
    // Quest indexes count from 0 and these keys from 1: index 0 reports the 2 and index 8 the 4.
    game.set("quest_Level1", 2).set("quest_Level9", 4);
    // The calls run in order while the table is built, and each row keeps its own copy of the
    // line. Advert kinds show the pattern: 11 sends an event with an empty name, 12 adds the
    // stage, and 13 sends nothing.
    const std::pair<std::string, const char*> cases[] = {
        {sent(&S::Event_WatchRewardAd, 1, "net"), ""},
        {sent(&S::Event_WatchRewardAd, 11, "net"), R"(Watch_RewardAd AdName="" 제공된광고="net")"},
        {sent(&S::Event_WatchRewardAd, 12, "net"),
         R"(Watch_RewardAd AdName="Reward_CoinX2" CoinX2_LevelName="Stage_9" 제공된광고="net")"},
        {sent(&S::Event_WatchRewardAd, 13, "net"), ""},
        {sent(&S::Event_inAppDate, 11), R"(in_app_date FirstBuyReward="Stage_12")"},
        {sent(&S::Event_inAppDate, -1), ""},
        {sent(&S::Event_QuestComplete, 0), R"(Quest SecretQuest="SecretQuest_Level_2")"},
        {sent(&S::Event_QuestComplete, 8), R"(Quest Quest8="Quest_Level_4")"},
        {sent(&S::Event_QuestComplete, 9), ""},
        {sent(&S::Event_SupplyBoxOpen, 4), R"(SupplyBoxOpen SupplyBox="" SupplyBox_LevelName="Stage_12")"},
        {sent(&S::Event_PlaneLevelUp, 7, 30), R"(level_up character="Plane_8" level=30)"},
        {sent(&S::Event_BugReport, 7, "note"), R"(Bug_Report 버그내용="note")"},
        {sent(&S::Event_BugReport, 8, "note"), ""}};
    for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}
