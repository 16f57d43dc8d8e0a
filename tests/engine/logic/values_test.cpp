/*
 * Checks the plain values that game logic rests on: dates and spans, number parsing, random ranges
 * and rotations. Most cases work on values alone and compare a result with one worked out by hand
 * or with its own round trip. The calendar case uses the engine fixture instead, because it has to
 * let time run.
 */
#include "engine/logic/engine_fixture.h"

namespace {

TEST(Dates, FormatAndReadBack) {
    const DateTime moment(2028, 2, 29, 17, 5, 9);
    EXPECT_EQ(moment.format("yyyy-MM-dd HH:mm:ss tt"), "2028-02-29 17:05:09 PM");
    // Days count from Sunday as 0, so this Tuesday is 2.
    EXPECT_EQ(moment.dayOfWeek(), 2);
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss tt", "MM/dd/yyyy HH:mm:ss"}) {
        EXPECT_EQ(DateTime::parseExact(moment.format(pattern), pattern), moment);
        EXPECT_EQ(DateTime::parse(moment.format(pattern)), moment);
    }
    EXPECT_EQ(DateTime::parse("02-29-2028"), moment.date());
    // Each string breaks a different rule, among them a leap day in a common year, an hour of 24,
    // an AM that contradicts hour 17, a sign inside a number and a year 0.
    for (const char* bad :
         {"", "soon", "2027-02-29", "2028-02-29 24:00:00", "2028-02-29 17:05:09 AM", "2028-2-+9", "0000-01-01"}) {
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
    }
}

TEST(Dates, SubtractBackToTheYearOne) {
    EXPECT_EQ(DateTime{}.format(), "01/01/0001 00:00:00");
    // 2000 years of 365 days make 730000, and their leap days add 500 - 20 + 5 = 485.
    EXPECT_EQ((DateTime(2001, 1, 1) - DateTime{}).days(), 730485);
    const TimeSpan back = DateTime(2026, 1, 1) - DateTime(2026, 1, 2, 3, 4, 5);
    // A negative span carries its sign in each part and rounds towards zero: minus 1 day 3:04:05,
    // not minus 2 days plus a rest.
    EXPECT_EQ((std::array{back.days(), back.hours(), back.minutes(), back.seconds()}), (std::array{-1, -3, -4, -5}));
}

TEST_F(EngineTest, ASetCalendarMovesWithRealTime) {
    application.clock.setCalendar({2026, 12, 31, 23, 59, 58});
    // With the time scale at 0 game time stands still, so the two seconds that reach the new year
    // can come from real time alone.
    setTimeScale(0);
    wait(2);
    EXPECT_EQ(now(), DateTime(2027, 1, 1));
    EXPECT_EQ(gameTime(), 0);
}

TEST(Numbers, AreReadWholeOrNotAtAll) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseInt64("-111111111111"), -111111111111);
    // The last string is a good number but too large for an int; it must be refused, not cut down.
    for (const char* bad : {"", "1.5", "12a", "+-1", "111111111111"}) EXPECT_FALSE(parseInt(bad)) << bad;
}

TEST(Chance, CoversBothEndsEvenly) {
    engine::Random random(7);
    std::array<int, 3> counts{};
    // Both ends belong to the range, so three values share 9000 draws, about 3000 each. A draw
    // outside 2 to 4 makes at() throw.
    for (int i = 0; i < 9000; ++i) ++counts.at(random.between(2, 4) - 2);
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(2800), testing::Lt(3200))));
}

TEST(Rotations, AnglesAndLooksRoundTrip) {
    for (const Vec3 angles : {Vec3{0, 0, 350}, Vec3{0, 180, 0}, Vec3{20, 300, 135}}) {
        EXPECT_THAT(eulerAngles(euler(angles)), IsNear(angles));
    }
    EXPECT_THAT(lookRotation({3, 4, 0}, {0, 0, -1}) * Vec3(0, 1, 0), IsNear(Vec3{0, 0, -1}));
    // An up vector of zero must still give a usable rotation; the forward axis is the direction at
    // length one, 3/5 and 4/5.
    EXPECT_THAT(lookRotation({3, 4, 0}, {0, 0, 0}) * Vec3(0, 0, 1), IsNear(Vec3{0.6F, 0.8F, 0}));
}

}  // namespace
