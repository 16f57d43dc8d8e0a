#pragma once

#include <optional>

#include "driver/firing_range.h"
#include "player/player.h"
#include "support/journey.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"

/// The fixture of the stage world's tests: a run into which they send their own waves.
class OnTheRange : public Journey {
protected:
    void open(int stage = 20, int difficulty = 0) { range.emplace(game, stage, difficulty); }
    Object& send(const std::string& waves) { return range->send(waves); }
    Player& plane() const { return range->plane(); }
    float planeHp() const { return gm().Slider_playerHp->value(); }

    /// Builds something under the level, at a place and a z angle.
    Object& place(Vec2 at, float angle, const Template& build) {
        return instantiate(build, *gm().OBJ_tempCurrentLevel, {at, 0}, euler(0, 0, angle));
    }
    static int inFlight(const Refs<Object>& pool) {
        return static_cast<int>(std::ranges::count_if(pool, [](const Ref<Object>& shot) { return shot->active(); }));
    }

    std::optional<driver::FiringRange> range;
};
