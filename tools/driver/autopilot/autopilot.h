#pragma once

#include <deque>

#include "driver/autopilot/lookout.h"

namespace driver {

/// Plays a run with two fingers, through the real input: one steers, the other presses the bomb and skill buttons.
/// Outside play it keeps its hands off the screen.
class Autopilot {
public:
    bool engaged = false;
    /// Keeps the plane's shield up, whoever steers.
    bool invulnerable = false;
    /// Seconds from seeing a threat to acting on it. With none it is hardly ever hit.
    float reaction = 0;

    /// Feeds the input of the coming step.
    void step();

private:
    struct Glance {
        float time;
        std::vector<Threat> threats;
    };

    /// The threats of `reaction` ago, where they would be by now had they flown straight on.
    std::vector<Threat> noticedThreats();
    void decide(const Object& plane);
    void steer(const Object& plane);
    bool tryButton(const Button& button);

    Lookout lookout_;
    std::deque<Glance> glances_;
    Course course_{};
    std::optional<Vec2> finger_;
    bool pressingButton_ = false;
};

}  // namespace driver
