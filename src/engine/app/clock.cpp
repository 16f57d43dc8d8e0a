/*
 * Advances game and real time by fixed steps and derives a set calendar from real time.
 */
#include "engine/app/clock.h"

#include <cmath>

namespace engine {

DateTime Clock::now() const {
    if (!calendar_) return DateTime::system();
    return *calendar_ + TimeSpan{std::llround((realTime_ - calendarSetAt_) * 1000)};
}

void Clock::setCalendar(DateTime moment) {
    calendar_ = moment;
    calendarSetAt_ = realTime_;
}

void Clock::advance(bool frozen) {
    const float scale = frozen ? 0 : timeScale;
    ++frame_;
    delta_ = realDelta * scale;
    // At scale 0.5 a step adds 1/120 s here but 1/60 s to real time.
    gameTime_ += static_cast<double>(scale) / stepsPerSecond;
    realTime_ += 1.0 / stepsPerSecond;
}

}  // namespace engine
