#include "scene/levels/boss_roster.h"

#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/support.h"

namespace {

/// A boss sways to the left of where it stops and may come down later, so it stops to the right, and high enough.
BossType restingAt(std::string_view name, Template body, Vec2 rest, float groupHeight = 0) {
    constexpr float offScreen = 17;
    return {name, std::move(body), {rest.x, offScreen, 0}, offScreen - rest.y, groupHeight};
}

}  // namespace

std::span<const BossType> bossRoster() {
    using namespace bosses;
    static const std::vector<BossType> roster{
        restingAt("boss01_level1", buzzard, {0.5F, 6.4F}),
        restingAt("boss01", manta, {0, 6.8F}),
        restingAt("boss02", scorpion, {0.5F, 7}),
        restingAt("boss03", dragonfly, {0.5F, 7}),
        restingAt("boss04", mammoth, {0.5F, 7.4F}),
        restingAt("boss05", warden, {1, 7}),
        restingAt("boss06", condor, {1, 7.6F}),
        restingAt("boss07", dreadnought, {0.5F, 7.2F}),
        restingAt("boss08", crucible, {0.5F, 7.4F}),
        restingAt("boss09", idol, {0.5F, 6.8F}),
        restingAt("boss10", kraken, {0.5F, 8.8F}),
        restingAt("boss11", foundry, {1, 7}),
        restingAt("boss12", shard, {1, 7}),
        // Their groups stand so high that their rockets and lasers are placed on the top edge.
        restingAt("boss13", citadel, {0.5F, 7.6F}, topEdge + 18),
        restingAt("boss14", eclipse, {0.5F, 9.5F}, topEdge + 25),
        restingAt("raid", hydra, {0.5F, 6.6F}),
        {"mission", hammerhead, {0, 19, 0}},
    };
    return roster;
}
