/*
 * Draws three ascending challenge stages from the progress and lists the craft that may be
 * boosted. Up to progress 30 each stage has a fixed range of its own. Above that a band gives
 * distances instead, so the third stage is drawn first and the other two are measured down from
 * it.
 */
#include "modes/challenges/challenge_rolls.h"

#include "engine/engine.h"

namespace {

/// From `low` up to, but not including, `high`.
struct Draw {
    int low, high;

    int operator()() const { return randomInt(low, high - 1); }
};

/// How the stages lie below the progress, up to a progress of `last`.
struct StageBand {
    int last;
    Draw third, downToSecond, downToFirst;
    /// The first stage is measured from the third, not from the second.
    bool fromThird = false;
};

constexpr int highestChallengeProgress = 130;
constexpr std::array<StageBand, 6> stageBands{{
    {40, {-3, 1}, {6, 8}, {6, 8}},
    {50, {-5, 0}, {7, 11}, {7, 11}},
    {60, {-5, 0}, {13, 16}, {8, 11}},
    {70, {-5, 0}, {13, 18}, {13, 18}},
    {80, {-5, 0}, {16, 21}, {33, 38}, true},
    {highestChallengeProgress, {-5, 0}, {16, 21}, {36, 41}, true},
}};

std::array<int, 3> rollFixedStages(Draw first, Draw second, Draw third) {
    // Braces evaluate from left to right, so the third stage takes the first random number here
    // too. The return then puts the easiest first.
    const std::array drawn{third(), second(), first()};
    return {drawn[2], drawn[1], drawn[0]};
}

}  // namespace

std::array<int, 3> rollChallengeStages(int progress) {
    if (progress <= 20) return rollFixedStages({4, 8}, {11, 14}, {17, 20});
    if (progress <= 30) return rollFixedStages({10, 15}, {17, 22}, {26, 30});
    // Above 130 the search would find no band, and the end of the table would be dereferenced.
    progress = std::min(progress, highestChallengeProgress);
    // Takes the first band whose `last` is not below the progress. At 55 that is the band up to
    // 60: the third stage is 50 to 54, the second 13 to 15 below it, the first another 8 to 10
    // lower.
    const StageBand& band = *std::ranges::lower_bound(stageBands, progress, {}, &StageBand::last);
    const int third = progress + band.third();
    const int second = third - band.downToSecond();
    return {(band.fromThird ? third : second) - band.downToFirst(), second, third};
}

std::vector<int> challengeBuffCandidates(int progress, bool ownsSixthPlane, bool ownsEighthPlane) {
    // Past 30 ownership no longer matters. Below, 4 and 6 are not offered at all.
    if (progress > 30) return {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector candidates{0, 1, 2};
    if (progress > 20) candidates.push_back(3);
    if (ownsSixthPlane) candidates.push_back(5);
    if (ownsEighthPlane) candidates.push_back(7);
    return candidates;
}
