/*
 * Turns a level and a difficulty into rewards, targets and recommended craft levels, by formula or
 * by a table whose row is clamped. The drone's recommendation is derived from the plane's. Nothing
 * is stored, so the same input gives the same terms wherever it is asked.
 */
#include "core/stage/stage_terms.h"

#include <algorithm>
#include <array>

// At level 10 Easy gives 700 coins and Normal 1100. The caps are reached at level 100 and level
// 95.
FirstClearReward firstClearReward(int level, int difficulty) {
    if (difficulty == Easy) return {.coins = std::min(500 + 20 * level, 2500), .planePieces = 5};
    if (difficulty == Normal) return {.coins = std::min(700 + 40 * level, 4500), .dronePieces = 5};
    return {};
}

BonusTerms bonusTerms(int level, int difficulty) {
    // One row for every ten stages; the last holds from 81 on.
    static constexpr BonusTerms bands[][3] = {
        {{50, 10, 1}, {60, 20, 10}, {70, 30, 2}},       // 1
        {{50, 30, 1}, {60, 50, 10}, {70, 70, 2}},       // 11
        {{60, 60, 1}, {70, 80, 15}, {80, 100, 3}},      // 21
        {{60, 90, 1}, {70, 110, 15}, {80, 130, 3}},     // 31
        {{70, 120, 1}, {80, 140, 20}, {90, 160, 4}},    // 41
        {{70, 150, 1}, {80, 170, 20}, {90, 190, 4}},    // 51
        {{80, 180, 1}, {90, 200, 25}, {95, 220, 5}},    // 61
        {{80, 210, 1}, {90, 230, 25}, {95, 250, 5}},    // 71
        {{90, 210, 1}, {100, 230, 25}, {100, 250, 5}},  // 81
    };
    // Level 25 reads row 2, and level 95 is held at row 8. The difficulty is not clamped, so it
    // must be 0 to 2.
    return bands[std::clamp<int>((level - 1) / 10, 0, std::size(bands) - 1)][difficulty];
}

bool allClearKeyIsForPlanes(int level) { return level != 0 && level % 2 == 0; }

int recommendedPlaneLevel(int level, int difficulty) { return level + 2 * difficulty; }

// Level 10 at Hard asks for plane level 14, hence drone level 4.
int recommendedDroneLevel(int level, int difficulty) {
    const int plane = recommendedPlaneLevel(level, difficulty);
    if (plane < 12) return 3;
    if (plane <= 26) return 4 + (plane - 12) / 3;
    if (plane <= 40) return 9 + (plane - 27) / 2;
    return plane <= 100 ? plane - 25 : plane - 20;
}

int advertCoins(int level) {
    static constexpr std::array byTwenties = {2300, 2300, 2600, 2900, 3200, 3500, 4000};
    // Levels up to 40 pay 2300, level 101 pays 3500, and 121 onwards pays 4000.
    return byTwenties[std::clamp<int>((level - 1) / 20, 0, byTwenties.size() - 1)];
}
