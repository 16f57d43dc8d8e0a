#pragma once

#include <array>
#include <string>
#include <string_view>

/// The fixed numbers of the campaign: what its stages cost, what gates them and what they give.
namespace stages {

constexpr int count = 140;
constexpr int perChapter = 10;
constexpr int chapterCount = count / perChapter;
constexpr int planeStageCount = 40;

/// The campaign stage after which the plane stage at `position` (1 to 40) opens: the 4th, 6th and 8th of a chapter.
constexpr int planeStageLevel(int position) { return (position - 1) / 3 * perChapter + 4 + (position - 1) % 3 * 2; }

/// The position of the plane stage that opens after campaign stage `level`, or 0 when none does.
int planeStageAfter(int level);

int energyCost(int level);

/// The stars a player needs before first playing `level`; 0 for a stage without a gate.
int starGate(int level);

/// What the three first clears give. Craft are numbered from 1.
struct Rewards {
    int plane;  ///< Shards at the first difficulty. A plane stage must also be flown with this plane.
    int drone;  ///< Shards at the second
    int gems;   ///< At the third
};
Rewards campaignRewards(int level);
Rewards planeStageRewards(int position);

/// The keys under which a stage's stars and its bonus-mission flags are saved.
std::string starsKey(int level, bool planeStage = false);
std::string missionsKey(int level, bool planeStage = false);

/// How many bonus missions a saved record marks as done: its digit sum, or 0 when it is no positive number.
int missionsDone(std::string_view record);
/// The fill of a stage button's mission ring. Eleven of twelve must not look complete.
float missionGaugeFill(int done);

}  // namespace stages
