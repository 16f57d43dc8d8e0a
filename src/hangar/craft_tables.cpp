/*
 * Holds the fixed numbers behind crafts and abilities: unlock routes, grade steps, level prices,
 * grade bonuses and ability prices. The functions keep no state and work from their arguments
 * alone. Planes climb a table with a half step in each grade, while drones take whole grades. An
 * index outside the table makes unlockRoute() throw, while planeGradeStep(), gradeLetters() and
 * abilityPrice() answer it with a fallback.
 */
#include "hangar/craft_tables.h"

#include <algorithm>

UnlockRoute unlockRoute(int craft) {
    using enum UnlockRoute;
    constexpr PerCraft<UnlockRoute> routes{Starter, Progress, Progress, Attendance, Progress, Pack, Pack, Pack};
    return routes.at(craft);
}

std::optional<GradeStep> planeGradeStep(int grade, bool halfStep) {
    constexpr GradeStep ladder[finalGrade + 1][2] = {
        {{20, 45, 60}, {30, 50, 130}},
        {{40, 55, 200}, {50, 65, 250}},
        {{60, 75, 300}, {70, 85, 400}},
        {{80, 95, 500}, {90, 110, 600}},
        {{100, 130, 750}, {110, 150, 900}},
        {{120, 180, 1100}, {130, 210, 1300}},
        {{140, 240, 1600}, {150, 270, unpayableGems}},
    };
    if (grade < 0 || grade > finalGrade) return std::nullopt;
    // The flag picks the column: grade 2 with a half step gives a cap of level 70, 85 pieces and
    // 400 gems.
    return ladder[grade][halfStep];
}

GradeStep droneGradeStep(int grade) {
    constexpr int pieces[finalGrade] = {40, 70, 110, 150, 200, 300};
    constexpr int NUM_upgradeBaseGem = 150;
    // Grade 3 gives a cap of level 80, 150 pieces and 450 gems. Grade 0 has its own gem price
    // because the product would be 0.
    return {.maxLevel = 20 * grade + 20,
            .pieces = grade >= 0 && grade < finalGrade ? pieces[grade] : 400,
            .gems = grade == 0 ? 50 : grade * NUM_upgradeBaseGem};
}

int planeLevelPrice(int level) {
    if (level < 0) return 0;
    // The rate rises by 10 at level 50 and every 20 levels after, up to level 130.
    const int rate = 170 + 10 * std::clamp((level - 30) / 20, 0, 5);
    // Level 49 gives 49 * 170 + 100 = 8430 coins, and level 50 gives 50 * 180 + 100 = 9100.
    return level * rate + 100;
}

int droneLevelPrice(int level) {
    constexpr int NUM_upgradeBaseCoin = 80;
    return level * NUM_upgradeBaseCoin + 100;
}

std::string gradeLetters(int grade, bool halfStep) {
    constexpr std::array letters{"D", "C", "B", "A", "S", "SS", "SSS", "SSSS"};
    if (grade < 0 || grade >= std::ssize(letters)) return {};
    return std::string(letters[grade]) + (halfStep ? "+" : "");
}

GradeBonus planeGradeBonus(int plane, int grade) {
    // {attack, hit points} gained at grades C, B and A.
    constexpr GradeBonus gains[craftCount][3] = {
        {{0, 5}, {10, 0}, {0, 10}}, {{5, 0}, {0, 10}, {}},      {{0, 5}, {10, 0}, {}}, {{5, 0}, {0, 10}, {}},
        {{0, 5}, {10, 0}, {}},      {{0, 5}, {10, 0}, {0, 10}}, {{0, 5}, {10, 0}, {}}, {{0, 5}, {10, 0}, {10, 0}},
    };
    GradeBonus total;
    // The gains add up and stop after three: plane 0 at grade 3 or above has 10 attack and 15 hit
    // points.
    for (int step = 0; step < std::min(grade, 3); ++step) {
        total.attack += gains[plane][step].attack;
        total.hitPoints += gains[plane][step].hitPoints;
    }
    return total;
}

GradeBonus droneGradeBonus(int drone, int grade, int equippedPlane) {
    GradeBonus total;
    // The rules add up: drone 6 at grade 4 beside plane 6 gets 5 + 5 + 15 = 25 drone attack and 5
    // attack.
    if (drone == equippedPlane) total.droneAttack += 5;
    if (grade >= 1) total.droneAttack += 5;
    if (grade >= 2 && drone == 6) total.attack += 5;
    if (grade >= 2 && (drone == 2 || drone == 4)) total.hitPoints += 5;
    if (grade >= 3 && (drone == 1 || drone == 5 || drone == 7)) total.droneAttack += 10;
    if (grade >= 4 && (drone == 4 || drone == 6)) total.droneAttack += 15;
    return total;
}

AbilityPrice abilityPrice(int level) {
    constexpr AbilityPrice prices[abilityLevels] = {{2000, 1},  {8000, 2},   {15000, 4},   {30000, 6},
                                                    {50000, 8}, {70000, 10}, {100000, 12}, {150000, 15}};
    // A finished line's rank of 8 lies past the table and gets the fallback price.
    return level >= 0 && level < abilityLevels ? prices[level] : AbilityPrice{200000, 24};
}
