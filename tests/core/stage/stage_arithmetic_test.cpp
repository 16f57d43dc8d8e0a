/*
 * Checks the sums behind a stage's rewards, a run's supplies, the backgrounds and the mission
 * flags against expected results. In the tables a row holds the inputs first and the results last,
 * and a loop feeds it to the functions under test. The tests share no state.
 */
#include "core/stage/mission_flags.h"
#include "core/stage/run_setup.h"
#include "core/stage/stage_terms.h"

#include <gtest/gtest.h>

TEST(StageTerms, FollowTheStageAndDifficulty) {
    // Some neighbouring rows stand on both sides of a step: from stage 40 to 41 the advert's coins
    // go from 2300 to 2600, and from 80 to 81 from 2900 to 3200. Hard rows expect an empty first
    // reward.
    const struct {
        int level, difficulty;
        FirstClearReward first;
        BonusTerms bonus;
        int drone, advert;
    } cases[] = {
        {1, Easy, {520, 5, 0}, {50, 10, 1}, 3, 2300},
        {10, Normal, {1100, 0, 5}, {60, 20, 10}, 4, 2300},
        {20, Hard, {}, {70, 70, 2}, 8, 2300},
        {27, Easy, {1040, 5, 0}, {60, 60, 1}, 9, 2300},
        {40, Easy, {1300, 5, 0}, {60, 90, 1}, 15, 2300},
        {41, Easy, {1320, 5, 0}, {70, 120, 1}, 16, 2600},
        {80, Hard, {}, {95, 250, 5}, 59, 2900},
        {81, Normal, {3940, 0, 5}, {100, 230, 25}, 58, 3200},
        {96, Normal, {4500, 0, 5}, {100, 230, 25}, 73, 3200},
        {101, Easy, {2500, 5, 0}, {90, 210, 1}, 81, 3500},
        {140, Hard, {}, {100, 250, 5}, 124, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(firstClearReward(c.level, c.difficulty), c.first);
        EXPECT_EQ(bonusTerms(c.level, c.difficulty), c.bonus);
        EXPECT_EQ(recommendedDroneLevel(c.level, c.difficulty), c.drone);
        EXPECT_EQ(advertCoins(c.level), c.advert);
    }
}

TEST(RunSetup, PerksAddUp) {
    const struct {
        int drone, grade, rank;
        bool premium;
        RunSupplies expected;
    } cases[] = {
        {0, 1, 0, false, {1, 2, 30}},
        {0, 4, 5, true, {2, 7, 54}},
        {7, 4, 1, true, {3, 4, 42.9F}},
        {3, 2, 6, false, {1, 6, 46.8F}},
    };
    for (const auto& c : cases) {
        const RunSupplies supplies = runSupplies(c.drone, c.grade, c.rank, c.premium);
        EXPECT_EQ(supplies.bombs, c.expected.bombs);
        EXPECT_FLOAT_EQ(supplies.magnetRange, c.expected.magnetRange);
        EXPECT_FLOAT_EQ(supplies.bombDamage, c.expected.bombDamage);
    }
}

TEST(RunSetup, ChoosesBackgrounds) {
    for (auto [level, background] : {std::pair{7, 0}, {10, 0}, {13, 2}, {100, 9}, {139, 14}, {140, 13}})
        EXPECT_EQ(campaignBackground(level), background) << level;
    EXPECT_EQ(missionBackground(2, 55, 60), 1);
    // One more in the last argument, 61 for 60, changes the background from 1 to 5.
    EXPECT_EQ(missionBackground(2, 55, 61), 5);
    EXPECT_EQ(missionBackground(4, 95, 1), 11);
}

TEST(MissionFlags, SurviveSavingAndRejectForeignText) {
    EXPECT_EQ(encodeMissions({1}), "100000000000");
    // Twelve flags give 4096 patterns; steps of 7 try 586 of them and end on 4095, with all flags
    // set.
    for (int bits = 0; bits < 1 << 12; bits += 7) {
        MissionFlags flags;
        for (int i = 0; i < 12; ++i) flags[i] = bits >> i & 1;
        ASSERT_EQ(decodeMissions(encodeMissions(flags)), flags);
    }
    // The whole text is refused even where part of it is readable; the last has 13 digits for 12
    // flags.
    for (const char* foreign : {"", "-1", "1x1", "1111111111111"}) EXPECT_EQ(decodeMissions(foreign), MissionFlags{});
}

TEST(MissionFlags, SharesAreCutAndNeverInfinite) {
    // Two of 3 is 66.7 and is cut to 66, but 1 of 300, a third of a percent, reads 1 and not 0.
    EXPECT_EQ(percentReadout(percentShare(2, 3)), "66<size=35>%</size>");
    EXPECT_EQ(percentReadout(percentShare(1, 300)), "1<size=35>%</size>");
    EXPECT_EQ(percentReadout(percentShare(5, 0)), "0<size=35>%</size>");
}
