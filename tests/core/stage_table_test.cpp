/*
 * Walks the stage table to check that stars and shards suffice, and that a damaged mission record
 * reads as zero.
 */
#include "core/stage_table.h"

#include <gtest/gtest.h>

#include <map>

TEST(StageTable, EveryStarGateCanBePassedWithThePlanesThatPlayEarns) {
    // Plane number to the stage that earns it, 0 meaning owned from the start; planes not listed
    // add no stars below.
    const std::map<int, int> earnedAfterStage{{1, 0}, {2, 21}, {3, 40}, {5, 60}};
    for (int gate = 10; gate <= stages::count; gate += 10) {
        // Three stars for each earlier stage: 27 at gate 10.
        int stars = 3 * (gate - 1);
        for (int position = 1; position <= stages::planeStageCount; ++position) {
            const auto plane = earnedAfterStage.find(stages::planeStageRewards(position).plane);
            // At gate 40, plane 3 adds nothing yet, as 40 is not below 40.
            if (plane != earnedAfterStage.end() && std::max(plane->second, stages::planeStageLevel(position)) < gate) {
                stars += 3;
            }
        }
        EXPECT_GE(stars, stages::starGate(gate)) << "stage " << gate;
    }
}

TEST(StageTable, EveryStageGivesShardsOfARealCraftAndEveryCraftHasItsStages) {
    std::array<int, 8> planes{};
    std::array<int, 8> drones{};
    for (int level = 1; level <= stages::count; ++level) {
        // Craft count from 1, and at() throws on a number outside 1 to 8.
        ++planes.at(stages::campaignRewards(level).plane - 1);
        ++drones.at(stages::campaignRewards(level).drone - 1);
    }
    for (int craft = 0; craft < 8; ++craft) EXPECT_GE(std::min(planes[craft], drones[craft]), 5) << "craft " << craft;
}

TEST(StageTable, ADamagedMissionRecordCountsAsNothingDone) {
    EXPECT_EQ(stages::missionsDone("111011110000"), 7);
    for (const char* record : {"", "-11", "11x", "99999999999999999999"}) EXPECT_EQ(stages::missionsDone(record), 0);
}
