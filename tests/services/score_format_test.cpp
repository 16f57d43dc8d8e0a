/*
 * Checks the packing of a score with its flag as score * 1000 + flag, and the text forms of
 * numbers and times.
 */
#include "services/score_format.h"

#include <gtest/gtest.h>

TEST(ScoreFormat, AScoreCarriesItsFlag) {
    EXPECT_EQ((FlaggedScore{2'000'000'000, 82}.encode()), 2'000'000'000'082);
    EXPECT_EQ(FlaggedScore::decode(12'345'082), (FlaggedScore{12'345, 82}));
    EXPECT_EQ(FlaggedScore::decode(5999), (FlaggedScore{5, 210}));
}

TEST(ScoreFormat, NumbersAndTimesReadAsPlayersExpect) {
    const std::pair<std::int64_t, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-123'456, "-123,456"}, {1'234'567, "1,234,567"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(groupedDigits(number), text);
    EXPECT_EQ(minutesAndSeconds(75), "01:15");
    // 3725 seconds are 62:05, but whole hours are dropped.
    EXPECT_EQ(minutesAndSeconds(3725), "02:05");
}
