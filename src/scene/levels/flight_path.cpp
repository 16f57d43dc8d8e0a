/*
 * Computes where a flight path leads, without running the game. `trace` steps through the path and
 * yields one point per step; `forecast` walks those points to find when the enemy is in the play
 * area, in reach and able to fire. Times count from the enemy's own start, so `delay` plays no
 * part, and neither do `aimed` and `faceDown`.
 */
#include "scene/levels/flight_path.h"

#include <cmath>

#include "scene/levels/screen_bounds.h"
#include "scene/templates/enemies/bestiary.h"
#include "world/waves/active_area.h"

namespace {

/// How far along a motion is, from 0 to 1, before easing.
float progress(float time, float delay, float duration, bool toAndFro) {
    // Before the delay this is 0. To and fro, it rises and falls in turn: 0.5 legs give 0.5, 1
    // gives 1, 1.5 gives 0.5 and 2 gives 0. The duration must not be 0.
    const float legs = std::max(time - delay, 0.F) / duration;
    return toAndFro ? 1 - std::abs(std::fmod(legs, 2.F) - 1) : std::min(legs, 1.F);
}

float turnedAt(const FlightPath::Turn& turn, float time) {
    using enum FlightPath::Turn::Kind;
    const Ease ease = turn.kind == Even ? Ease::Linear : turn.kind == Overshooting ? Ease::InOutBack : Ease::InOutCubic;
    return turn.degrees * eased(ease, progress(time, turn.delay, turn.duration, turn.kind == ToAndFro));
}

}  // namespace

Vec2 headingVector(float heading) { return {std::sin(glm::radians(heading)), -std::cos(glm::radians(heading))}; }

// Reflects the path in the line x = 0; heights, speeds and times stay as they are.
FlightPath FlightPath::mirrored() const {
    FlightPath other = *this;
    other.start.x = -start.x;
    other.heading = -heading;
    if (turn) other.turn->degrees = -turn->degrees;
    if (slide) other.slide->by.x = -slide->by.x;
    return other;
}

std::vector<Vec2> FlightPath::trace(float step, float duration) const {
    std::vector<Vec2> points{start};
    Vec2 slideStart = start;
    for (int i = 1; static_cast<float>(i) * step <= duration; ++i) {
        const float time = static_cast<float>(i) * step;
        // The heading is sampled in the middle of the step, which follows a curve more closely
        // than either end would.
        Vec2 at = points.back() + headingVector(heading + (turn ? turnedAt(*turn, time - step / 2) : 0)) * speed * step;
        if (slide && time <= slide->delay) {
            // Until the slide begins, its origin moves along with the flight.
            slideStart = at;
        } else if (slide) {
            const bool endless = slide->kind == Slide::Kind::ToAndFro;
            const Vec2 slid =
                slideStart + slide->by * eased(slide->ease, progress(time, slide->delay, slide->duration, endless));
            // Once a slide that ends is over, the point is left alone, so the straight flight
            // resumes from where the slide stopped. Sideways kinds take only x from the slide.
            if (endless || time <= slide->delay + slide->duration)
                at = {slid.x, slide->kind == Slide::Kind::Whole ? slid.y : at.y};
        }
        points.push_back(at);
    }
    return points;
}

Forecast forecast(const FlightPath& flight, const EnemyType& enemy) {
    constexpr float step = 0.05F;
    constexpr float lowestFiringY = -3;
    // The least that it can stick out, whichever way it is turned.
    const float core = (enemy.size.y > 0 ? std::min(enemy.size.x, enemy.size.y) : enemy.size.x) / 2;

    Forecast result;
    float time = 0;
    for (const Vec2 at : flight.trace(step, 60)) {
        const bool inArea = glm::all(glm::lessThan(glm::abs(at), ActiveArea::halfSize + core));
        // Being outside counts as leaving only after it has been inside, and the first exit ends
        // the forecast.
        if (result.entersArea && !inArea) {
            result.leavesAt = time;
            result.exit = at;
            break;
        }
        result.entersArea |= inArea;
        if (std::abs(at.x) < screenMax.x && at.y < screenMax.y) {
            if (at.y > screenMin.y + 2) result.exposure += step;
            if (at.y > lowestFiringY) {
                // A `ceasesFire` of 0 means that it has not fired yet, so `opensFire` is set just
                // once, while `ceasesFire` moves on with each firing step.
                if (result.ceasesFire == 0) result.opensFire = time;
                result.ceasesFire = time + step;
            }
        }
        time += step;
    }
    return result;
}
