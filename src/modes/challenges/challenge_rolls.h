#pragma once

#include <array>
#include <vector>

// What a day's challenges are drawn from. `progress` is the first campaign stage without a star.

/// The stages of the three challenges, easiest first.
std::array<int, 3> rollChallengeStages(int progress);
/// The craft that may be boosted. A beginner's are only those within reach.
std::vector<int> challengeBuffCandidates(int progress, bool ownsSixthPlane, bool ownsEighthPlane);
/// The drone grade that the third challenge's own task asks for.
constexpr int challengeDroneGrade(int progress) {
    return progress <= 60 ? 1 : progress <= 80 ? 2 : progress <= 100 ? 3 : 4;
}
