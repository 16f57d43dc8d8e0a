#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

namespace engine {

/// The three clocks: game time, real time and the local calendar. The first two move only with the steps.
class Clock {
public:
    static constexpr int stepsPerSecond = 60;
    static constexpr float realDelta = 1.F / stepsPerSecond;

    float timeScale = 1;

    /// Game seconds that the current step covers.
    float delta() const { return delta_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    std::int64_t frame() const { return frame_; }

    /// The machine's calendar until one is set; a set one moves with real time.
    DateTime now() const;
    void setCalendar(DateTime moment);

    /// Begins a step. A frozen step passes real time only.
    void advance(bool frozen = false);
    /// Accounts for a time in which no step ran.
    void skipRealTime(double duration) { realTime_ += duration; }

private:
    float delta_ = realDelta;
    double gameTime_ = 0;
    double realTime_ = 0;
    std::int64_t frame_ = 0;
    std::optional<DateTime> calendar_;
    double calendarSetAt_ = 0;
};

}  // namespace engine
