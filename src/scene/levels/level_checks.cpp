/*
 * Tests a parsed level for what would spoil its play and returns the findings as text, so an empty
 * list means nothing was found. checkLevel sends each flight through faultOf, which judges it by
 * the enemy's role and, where the path is fixed, by its forecast. It then asks of each difficulty
 * in turn whether the waves that come on it offer what a level must have.
 */
#include "scene/levels/level_checks.h"

#include "scene/levels/screen_bounds.h"
#include "scene/templates/enemies/bestiary.h"
#include "world/waves/active_area.h"

namespace {

/// Enough to line up on an enemy and hit it.
constexpr float leastExposure = 1.2F;

// Gives the end of a sentence that checkLevel begins with the enemy and its start, or an empty
// string when the flight passes. Roles that the forecast does not suit have to return before it is
// made.
std::string faultOf(const FlightPath& flight, const EnemyType& enemy) {
    using enum EnemyType::Role;
    if (enemy.role == Strike || enemy.role == Diver) {
        // Only a Diver may start above the top edge: at (0, 13) it passes, while a Strike there is
        // refused because 13 exceeds 12.
        const bool inSight = std::abs(flight.start.x) <= screenMax.x && flight.start.y >= screenMin.y &&
                             (enemy.role == Diver || flight.start.y <= screenMax.y);
        return inSight ? "" : "is placed off the screen";
    }
    if ((enemy.role == Saw || enemy.role == Mine) && flight.start.y < -ActiveArea::halfSize.y)
        return "kills on touch, so it must not come from behind";
    // These find the plane by themselves.
    if (enemy.role == Chaser || flight.aimed) {
        // One axis within bounds is enough: (7, 0) passes, (7, 14) does not.
        const bool inLine = std::abs(flight.start.x) <= screenMax.x || std::abs(flight.start.y) <= screenMax.y;
        return enemy.role == Saw ? "must not be aimed: it might leave by a side"
               : inLine          ? ""
                                 : "starts beyond a corner of the screen";
    }

    const Forecast fate = forecast(flight, enemy);
    if (!fate.entersArea) return "never enters the play area";
    if (!fate.leavesAt) return "is still in the play area after a minute";
    if (enemy.role == Saw)
        return fate.exit.y < -ActiveArea::halfSize.y ? "" : "must leave by the bottom, or the stage never clears";
    // Saws have returned by now, so they may pass by more briefly than this.
    if (fate.exposure < leastExposure) return fmt::format("is within reach for only {:.1f} s", fate.exposure);
    return "";
}

bool servesChallenges(const std::string& name) {
    // "Stage_12" gives 12. Without a number the optional stays empty, and both comparisons must
    // hold, so the answer is false.
    const auto number = name.starts_with("Stage_") ? parseInt(name.substr(6)) : std::nullopt;
    return number >= 4 && number <= 129;
}

}  // namespace

std::vector<std::string> checkLevel(const Level& level) {
    std::vector<std::string> faults;
    const auto report = [&](int line, const std::string& fault) {
        const std::string text = LevelError(level.name, line, fault).what();
        // The difficulty loop can report the same text three times; it is kept once.
        if (std::ranges::count(faults, text) == 0) faults.push_back(text);
    };

    for (const Level::Wave& wave : level.waves) {
        for (const FlightPath& flight : wave.flights) {
            const std::string fault = faultOf(flight, *wave.enemy);
            if (fault.empty()) continue;
            report(wave.line, fmt::format("the {} that starts at ({:.1f}, {:.1f}) {}", wave.enemy->name, flight.start.x,
                                          flight.start.y, fault));
            // One fault stands for the whole wave, so a later flight's fault shows only when this
            // one is gone.
            break;
        }
        // The next round starts at the loop time: with a loop of 60, a wave at 60 is refused and
        // one at 59.9 passes.
        if (level.loop > 0 && wave.at >= level.loop) report(wave.line, "this wave comes after the end of the loop");
    }

    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const auto has = [&](auto wanted) {
            return std::ranges::any_of(
                level.waves, [&](const Level::Wave& wave) { return wave.comesOn(difficulty) && wanted(*wave.enemy); });
        };
        // A boss serves all three difficulties at once, but coins must be carried by a wave that
        // comes on the difficulty being tested.
        if (!level.boss && !has([](const EnemyType& enemy) { return enemy.coins > 0; })) {
            report(1, "on every difficulty a level needs a boss, or an enemy that carries coins");
        }
        if (servesChallenges(level.name) &&
            !has([](const EnemyType& enemy) { return enemy.role == EnemyType::Role::SupplyCarrier; })) {
            report(1, "stages 4 to 129 serve the daily challenges, so they need a mule on every difficulty");
        }
    }
    return faults;
}
