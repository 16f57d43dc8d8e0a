/*
 * Loads the named levels, or all of them, prints a summary line for each to stdout and its faults
 * to stderr. A level that cannot be loaded counts as one fault and does not keep the rest from
 * being reviewed. Only at the end does any fault make the command fail.
 */
#include <iostream>
#include <memory>

#include "dev/commands.h"
#include "scene/levels/boss_roster.h"
#include "scene/levels/level_checks.h"
#include "scene/templates/enemies/bestiary.h"

namespace dev {
namespace {

/// What the level holds on Normal.
std::string levelSummary(const Level& level) {
    float length = 0;
    float hp = 0;
    int enemies = 0;
    int coins = 0;
    for (const Level::Wave& wave : level.waves) {
        if (!wave.comesOn(1)) continue;
        for (const FlightPath& flight : wave.flights) {
            // The time at which the last enemy enters, not the time at which it is gone.
            length = std::max(length, wave.at + flight.delay);
            // Enemies that do not count are left out of the number, but their hp and coins are
            // still added.
            enemies += wave.enemy->counted() ? 1 : 0;
            hp += wave.enemy->hp * wave.hpFactor;
            coins += wave.enemy->coins;
        }
    }
    // The 5 seconds added to the length keep the division valid for a level whose enemies all come
    // at 0. For example, 3000 hp over 55 s is shown as 50 a second.
    return fmt::format("{:<16} {:3.0f} s {:4} enemies {:5.0f} hp ({:2.0f} a second) {:4} coins  {}", level.name, length,
                       enemies, hp, hp / (length + 5), coins, level.boss ? level.boss->name : "");
}

void reviewLevels(const std::vector<std::string>& names) {
    std::size_t faults = 0;
    for (const std::string& name : names.empty() ? levelNames() : names) {
        std::vector<std::string> found;
        try {
            const Level level = loadLevel(name);
            // Printed before the check, so a level with faults still gets its summary.
            std::cout << levelSummary(level) << '\n';
            found = checkLevel(level);
        } catch (const LevelError& error) {
            found = {error.what()};
        }
        for (const std::string& fault : found) std::cerr << fault << '\n';
        faults += found.size();
    }
    if (faults > 0) throw std::runtime_error(fmt::format("faults in the levels: {}", faults));
}

}  // namespace

void addLevelsCommand(CLI::App& tool) {
    const auto names = std::make_shared<std::vector<std::string>>();
    CLI::App* command =
        tool.add_subcommand("levels", "Check the level files and sum them up (see docs/level-format.md)");
    command->add_option("NAME", *names, "Levels such as Stage_001; all if none is named");
    command->callback([names] { reviewLevels(*names); });
}

}  // namespace dev
