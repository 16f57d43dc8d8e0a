#include "core/stage_table.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace stages {
namespace {

/// By chapter, for its last stage.
constexpr std::array<int, chapterCount> bossGates{0, 20, 30, 40, 70, 100, 150, 200, 260, 310, 349, 387, 425, 463};

/// The plane whose shards each stage gives, a chapter to a row. A plane shows up a little before it can be owned.
constexpr std::array<std::string_view, chapterCount> shardPlanes{
    "1111121121", "1212141221", "2124212432", "2312432153", "3231453236", "3524315365", "5351263457",
    "5435261537", "6253475168", "7536482573", "8164537256", "4785362817", "6857143826", "7268547358"};

/// The same for drones.
constexpr std::array<std::string_view, chapterCount> shardDrones{
    "1111211212", "1221312413", "2132421353", "3241532345", "4353215436", "5432653145", "3564257356",
    "6375462517", "5746381657", "7658274368", "8473658127", "6827458376", "7583642878", "8761587468"};

/// Two of every three are for planes 1, 2, 3 and 5, which play alone earns: the last star gates need their stars.
constexpr std::string_view planeStagePlanes =
    "114"
    "124"
    "216"
    "243"
    "326"
    "317"
    "534"
    "528"
    "536"
    "157"
    "238"
    "527"
    "318"
    "5";
static_assert(planeStagePlanes.size() == planeStageCount);

constexpr int chapterOf(int level) { return (level - 1) / perChapter; }

int hardClearGems(int level) {
    const int gems = 10 + chapterOf(level) / 2 * 2;
    return level % perChapter == 0 ? 2 * gems : gems;
}

}  // namespace

int planeStageAfter(int level) {
    for (int position = 1; position <= planeStageCount; ++position)
        if (planeStageLevel(position) == level) return position;
    return 0;
}

int energyCost(int level) { return std::clamp(5 + chapterOf(level), 5, 15); }

int starGate(int level) { return level % perChapter == 0 ? bossGates.at(chapterOf(level)) : 0; }

Rewards campaignRewards(int level) {
    const int step = (level - 1) % perChapter;
    return {shardPlanes.at(chapterOf(level))[step] - '0', shardDrones.at(chapterOf(level))[step] - '0',
            hardClearGems(level)};
}

Rewards planeStageRewards(int position) {
    const int craft = planeStagePlanes.at(position - 1) - '0';
    return {craft, craft, hardClearGems(planeStageLevel(position)) + 5};
}

std::string starsKey(int level, bool planeStage) { return (planeStage ? "PlaneStage_" : "") + std::to_string(level); }

std::string missionsKey(int level, bool planeStage) {
    return (planeStage ? "PlaneStage_Mission" : "Mission_") + std::to_string(level);
}

int missionsDone(std::string_view record) {
    std::int64_t flags = 0;
    if (std::from_chars(record.begin(), record.end(), flags).ptr != record.end()) return 0;
    int done = 0;
    for (; flags > 0; flags /= 10) done += static_cast<int>(flags % 10);
    return done;
}

float missionGaugeFill(int done) { return done == 11 ? 0.85F : static_cast<float>(done) * 0.084F; }

}  // namespace stages
