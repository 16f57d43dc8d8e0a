/*
 * Checks two pieces of arithmetic against worked values: how the use of eight planes is packed
 * into the digits of one number, and which stages a challenge may draw at a given progress.
 */
#include "driver/game.h"
#include "modes/challenges/challenge_rolls.h"
#include "modes/picker/used_planes.h"

#include <gtest/gtest.h>

#include <set>

TEST(UsedPlanes, AreOneDigitEachAndNeverMoreThanEight) {
    // The first plane has the highest of eight digits. The last entry, 7, is written as 1.
    EXPECT_EQ(encodeUsedPlanes({1, 0, 0, 0, 0, 0, 0, 7}), 10'000'001);
    // The sixth digit from the right is the third plane. On the next line the two digits beyond
    // the eighth are dropped.
    EXPECT_EQ(decodeUsedPlanes(100'000), (UsedPlanes{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(decodeUsedPlanes(1'100'000'020), (UsedPlanes{0, 0, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(decodeUsedPlanes(-11), UsedPlanes{});
}

TEST(ChallengeStages, FillTheirRangesForEveryProgress) {
    using Range = std::pair<int, int>;
    struct Case {
        int progress;
        std::array<Range, 3> stages;
    };
    // Nothing names it again, but it has to live while the rolls draw their random numbers.
    const driver::Game randomSource;
    for (const auto& [progress, expected] :
         {Case{12, {{{4, 7}, {11, 13}, {17, 19}}}}, Case{30, {{{10, 14}, {17, 21}, {26, 29}}}},
          Case{35, {{{18, 23}, {25, 29}, {32, 35}}}}, Case{41, {{{16, 26}, {26, 33}, {36, 40}}}},
          Case{60, {{{30, 38}, {40, 46}, {55, 59}}}}, Case{70, {{{31, 43}, {48, 56}, {65, 69}}}},
          Case{80, {{{38, 46}, {55, 63}, {75, 79}}}}, Case{140, {{{85, 93}, {105, 113}, {125, 129}}}}}) {
        std::array<std::set<int>, 3> seen;
        for (int roll = 0; roll < 3000; ++roll) {
            for (std::size_t i = 0; const int stage : rollChallengeStages(progress)) seen[i++].insert(stage);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            // The sets are sorted, so their ends are the lowest and highest stage drawn. The
            // widest range has 13 stages, so 3000 rolls hit both ends almost surely.
            EXPECT_EQ(Range(*seen[i].begin(), *seen[i].rbegin()), expected[i]) << "at progress " << progress;
        }
    }
}
