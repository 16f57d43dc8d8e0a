/*
 * Registers the `watch` subcommand, which shows the autopilot at work. The flight is started
 * without the window, and the window's loop takes over once the level is placed. From then on a
 * hook after each step moves the pilot and decides when to quit.
 */
#include "core/game_mnger.h"
#include "dev/commands.h"
#include "driver/flight.h"
#include "engine/host/host.h"

#include <memory>

namespace dev {
namespace {

struct Showing {
    driver::Flight flight;
    std::string boss;
    float seconds = 240;
};

// Taken by value, so that filling in the level text leaves the parsed options as they were.
void watch(Showing showing) {
    if (!showing.boss.empty()) showing.flight.levelText = formatText("boss = '{}'", showing.boss);
    driver::Game game;
    game.pilot.engaged = game.pilot.invulnerable = true;
    driver::fly(game, showing.flight);
    // Counted from here, so the time that `fly` takes to reach the stage is not part of it.
    const double end = realTime() + showing.seconds;
    // The pilot feeds the step that comes next, so it has to run once after each one. The hook
    // refers to `game` and `end`, which must outlive the window's loop.
    app().afterStep([&] {
        game.pilot.step();
        if (!game.gm().playing() || realTime() > end) app().requestQuit();
    });
    if (engine::runInWindow(app(), "Vantrell") != EXIT_SUCCESS) throw driver::Failure("there is nothing to watch in");
}

}  // namespace

void addWatchCommand(CLI::App& tool) {
    const auto showing = std::make_shared<Showing>();
    CLI::App* command = tool.add_subcommand("watch", "Watch the autopilot fly a stage, unhurt, in the real window");
    command->add_option("STAGE", showing->flight.level)->required();
    command->add_option("--difficulty", showing->flight.difficulty)->check(CLI::Range(0, 2));
    command->add_option("--plane", showing->flight.plane)->check(CLI::Range(0, 7));
    command->add_option("--drone", showing->flight.drone)->check(CLI::Range(0, 7));
    command->add_option("--boss", showing->boss, "Meet this boss at once, in place of the stage's waves");
    command->add_option("--seconds", showing->seconds, "Stop after this long");
    command->callback([showing] { watch(*showing); });
}

}  // namespace dev
