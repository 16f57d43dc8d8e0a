#pragma once

#include "driver/autopilot/lookout.h"

namespace driver {

/// Plays a run with two fingers, through the real input: one steers, the other presses the bomb and skill buttons.
/// Outside play it keeps its hands off the screen.
class Autopilot {
public:
    bool engaged = false;
    /// Keeps the plane's shield up, whoever steers.
    bool invulnerable = false;

    /// Feeds the input of the coming step.
    void step();

private:
    void decide(const Object& plane);
    void steer(const Object& plane);
    bool tryButton(const Button& button);

    Lookout lookout_;
    Course course_{};
    std::optional<Vec2> finger_;
    bool pressingButton_ = false;
};

}  // namespace driver
