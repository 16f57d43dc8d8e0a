#pragma once

#include <array>
#include <optional>
#include <string>

/// There are as many drones as planes, and each drone pairs with the plane of its own number.
inline constexpr int craftCount = 8;
inline constexpr int finalGrade = 6;
/// The gem price of a step that does not exist.
inline constexpr int unpayableGems = 9999999;
/// Level-ups are free until the first plane (or drone) has reached this level.
inline constexpr int firstPaidLevel = 3;

/// One value for each plane or each drone.
template <class T>
using PerCraft = std::array<T, craftCount>;

/// How a craft comes to be owned, apart from being bought with gems.
enum class UnlockRoute { Starter, Progress, Attendance, Pack };
UnlockRoute unlockRoute(int craft);

/// What a grade allows, and what the step out of it costs.
struct GradeStep {
    int maxLevel;
    int pieces;
    int gems;
};
/// Empty for a grade outside the ladder.
std::optional<GradeStep> planeGradeStep(int grade, bool halfStep);
GradeStep droneGradeStep(int grade);

/// Coins for the level after `level`.
int planeLevelPrice(int level);
int droneLevelPrice(int level);

/// "D" to "SSSS", with "+" for a half step; empty outside the ladder.
std::string gradeLetters(int grade, bool halfStep = false);

/// Percentages that a craft's grade adds to a run.
struct GradeBonus {
    float attack = 0;
    float hitPoints = 0;
    float droneAttack = 0;
};
GradeBonus planeGradeBonus(int plane, int grade);
GradeBonus droneGradeBonus(int drone, int grade, int equippedPlane);

inline constexpr int abilityLines = 4;
inline constexpr int abilityLevels = 8;

struct AbilityPrice {
    int coins;
    int stones;
};
/// The price of the level bought at rank `level`, the same in every line.
AbilityPrice abilityPrice(int level);
