/*
 * Checks the tables for prices, grades and skills against rules that hold between their rows.
 * Prices are sampled on both sides of each band edge, the grade ladder is walked from end to end,
 * and the bonuses are compared with sums built from the skill descriptions.
 */
#include "hangar/craft_tables.h"

#include <gtest/gtest.h>

#include "hangar/grade_skills.h"

TEST(CraftTables, PlaneLevelPricesChangeRateAtTheBandEdges) {
    // From level 0 to 49 the price grows by 170 a level, as (8430 - 100) / 49; the step to 50 adds
    // 670, and after it the rate is 180. A level below 0 costs nothing.
    constexpr std::pair<int, int> prices[] = {{-1, 0},     {0, 100},     {49, 8430},   {50, 9100},  {69, 12520},
                                              {70, 13400}, {129, 27190}, {130, 28700}, {149, 32880}};
    for (const auto& [level, price] : prices) EXPECT_EQ(planeLevelPrice(level), price) << "level " << level;
}

TEST(CraftTables, ThePlaneLadderRisesTenLevelsAStepAndEndsUnpayable) {
    // Each grade has two rungs, the plain one first: step 3 is grade 1 with true, and allows level
    // 50.
    for (int step = 0; step < 2 * (finalGrade + 1); ++step)
        EXPECT_EQ(planeGradeStep(step / 2, step % 2 == 1)->maxLevel, 20 + 10 * step);
    EXPECT_EQ(planeGradeStep(finalGrade, true)->gems, unpayableGems);
    // Past the last grade there is no entry at all, so callers must test the result before using
    // it.
    EXPECT_FALSE(planeGradeStep(finalGrade + 1, false));
}

// The descriptions and the bonuses are separate tables, and a player would notice them disagree.
TEST(CraftTables, EveryCraftGetsThePercentagesThatItsSkillsPromise) {
    // Adds one skill to the running total by its icon. Missile skills count towards the drone's
    // attack, and other icons add nothing here.
    const auto promise = [](GradeBonus& total, GradeSkill skill) {
        const auto percent = static_cast<float>(skill.percent);
        if (skill.icon == SkillIcon::Attack) total.attack += percent;
        if (skill.icon == SkillIcon::HitPoints) total.hitPoints += percent;
        if (skill.icon == SkillIcon::Missile) total.droneAttack += percent;
    };
    const auto parts = [](GradeBonus bonus) { return std::array{bonus.attack, bonus.hitPoints, bonus.droneAttack}; };

    for (int craft = 0; craft < craftCount; ++craft) {
        GradeBonus plane, drone;
        // A drone paired with the plane of its own number gets 5 more drone attack, so the plain
        // comparison needs some other plane. The remainder lets the last craft wrap round to 0.
        const int otherPlane = (craft + 1) % craftCount;
        for (int grade = 0; grade < skillSlots; ++grade) {
            SCOPED_TRACE(testing::Message() << "craft " << craft << ", grade " << grade);
            // The totals are not reset between grades, because a grade's bonus includes the skills
            // of all grades before it.
            promise(plane, planeSkill(craft, grade));
            promise(drone, droneSkill(craft, grade));
            EXPECT_EQ(parts(planeGradeBonus(craft, grade)), parts(plane));
            EXPECT_EQ(parts(droneGradeBonus(craft, grade, otherPlane)), parts(drone));
            EXPECT_EQ(droneGradeBonus(craft, grade, craft).droneAttack, drone.droneAttack + 5);
        }
    }
}
