/*
 * Checks workOutRun(), which turns the conditions of a run into a plane level, an attack, a
 * missile attack and hit points. The first table looks at the level alone. The second starts each
 * row afresh from midCampaign(), applies one change and compares the other three figures, so a row
 * reads as the difference from the first row.
 */
#include "player/run_figures.h"

#include <gtest/gtest.h>

namespace {

/// A level-50 plane and drone on stage 50, past all early help: attack 11, missile 50, 150 hit points.
RunConditions midCampaign() {
    return {.planeLevel = 50, .droneLevel = 50, .baseMissileAttack = 4.2F, .stage = 50, .lastClearedStage = 50};
}

TEST(RunFigures, PlaneLevelIsHeldNearTheStage) {
    const struct {
        // Conditions a row does not name keep the defaults of RunConditions. Too high a level is
        // cut (150 on stage 5 gives 12) and too low a one is raised part of the way (6 on stage 12
        // gives 10, or 20 with a recommended drone level of 30). Against a weekly boss of level
        // 30, 19 stays, 25 becomes 30 and 45 becomes 40.
        RunConditions run;
        int level;
    } cases[] = {
        {{.planeLevel = 150, .stage = 5}, 12},
        {{.planeLevel = 150, .stage = 79, .difficulty = 2}, 109},
        {{.planeLevel = 200, .stage = 140}, 150},
        {{.planeLevel = 0, .stage = 30}, 6},
        {{.planeLevel = 8, .stage = 20}, 13},
        {{.planeLevel = 6, .stage = 12}, 10},
        {{.planeLevel = 6, .stage = 12, .recommendedDroneLevel = 30}, 20},
        {{.planeLevel = 99, .stage = 35, .difficulty = 1, .specialMission = true}, 56},
        {{.planeLevel = 19, .weeklyBoss = true, .weeklyBossLevel = 30}, 19},
        {{.planeLevel = 25, .weeklyBoss = true, .weeklyBossLevel = 30}, 30},
        {{.planeLevel = 45, .weeklyBoss = true, .weeklyBossLevel = 30}, 40},
        {{.planeLevel = 150, .weeklyBoss = true, .weeklyBossLevel = 90}, 105},
        {{.planeLevel = 150, .weeklyBoss = true, .weeklyBossLevel = 121}, 150},
    };
    for (const auto& [run, level] : cases) EXPECT_EQ(workOutRun(run).planeLevel, level);
}

TEST(RunFigures, LevelsModesAndBonusesCompound) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; a change can work
        // on nothing but the conditions passed to it.
        void (*change)(RunConditions&);
        float attack, missile, hitPoints;
    } cases[] = {
        {"level with the stage", [](RunConditions&) {}, 11, 50, 150},
        {"ahead earns half", [](RunConditions& r) { r.planeLevel = r.droneLevel = 70; }, 13, 60, 200},
        {"two behind on Normal", [](RunConditions& r) { r.difficulty = 1; }, 8.8F, 49, 108},
        {"far behind", [](RunConditions& r) { r.planeLevel = 10; }, 0.1F, 50, 10},
        {"endless forgives", [](RunConditions& r) { r.planeLevel = 10, r.endless = true; }, 3, 50, 50},
        {"first flight", [](RunConditions& r) { r = {.beginner = true}; }, 2.21F, 0.28286F, 96},
        {"fading help", [](RunConditions& r) { r.stage = r.planeLevel = r.lastClearedStage = 31; }, 8.28F, 37.2F,
         112.75F},
        {"test flight keeps premium", [](RunConditions& r) { r.testFlight = r.premium = true; }, 1.5F, 6.3F, 120},
        {"challenge favours both",
         [](RunConditions& r) {
             // Attack stays at 11 while missiles go from 50 to 90 and hit points from 150 to 180.
             r.challenge = true, r.favoured = {5, 6, 0};
         },
         11, 90, 180},
        {"raid",
         [](RunConditions& r) {
             r.raid = true, r.favoured = {0, 1, -1}, r.attackRank = 6;
         },
         8.1675F, 75, 50},
        {"top ranks", [](RunConditions& r) { r.attackRank = r.missileRank = r.hitPointRank = 8; }, 12.1F, 55, 180},
        {"campaign ignores a buff", [](RunConditions& r) { r.buff = AttackBuff; }, 11, 50, 150},
        {"mission takes it", [](RunConditions& r) { r.buff = HitPointBuff, r.specialMission = true; }, 11, 50, 234},
    };
    for (const auto& [name, change, attack, missile, hitPoints] : cases) {
        SCOPED_TRACE(name);
        // A new copy for each row, or the changes of earlier rows would pile up.
        RunConditions run = midCampaign();
        change(run);
        const RunFigures figures = workOutRun(run);
        EXPECT_NEAR(figures.attack.value, attack, 1e-3);
        EXPECT_NEAR(figures.missileAttack.value, missile, 1e-3);
        EXPECT_NEAR(figures.hitPoints.value, hitPoints, 1e-3);
    }
}

}  // namespace
