#pragma once

#include <optional>
#include <unordered_map>

#include "driver/autopilot/evasion.h"

namespace driver {

/// What a player would see in the sky: what to avoid, and where to go.
class Lookout {
public:
    /// Looks round from the plane's place. Speeds are judged from one look to the next.
    void look(Vec2 plane, float planeRadius);

    std::span<const Threat> threats() const { return threats_; }
    /// An item, else a coin or a firing position, else the middle of the lower screen.
    Vec2 goal() const { return goal_; }
    /// The enemies on the screen that can be hurt.
    int targetCount() const { return targetCount_; }

private:
    Vec2 velocityOf(const Object& object);
    void watchHazards(Layer layer, float weight);
    void watchWarnings(const Object& object);
    void addBar(Vec2 from, Vec2 to, Vec2 velocity, float radius, float weight);
    void watchEnemies();
    void watchPickups(Layer layer, float worth);
    void offerGoal(Vec2 place, float worth);

    Vec2 plane_{0};
    float planeRadius_ = 0;
    std::vector<Threat> threats_;
    Vec2 goal_{0};
    float goalWorth_ = 0;
    int targetCount_ = 0;

    std::unordered_map<const Object*, Vec2> places_, lastPlaces_;
    float lookedAt_ = 0;
    float sinceLastLook_ = 0;
};

}  // namespace driver
