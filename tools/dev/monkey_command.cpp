/*
 * Plays the game at random, one life after another, each with its own seed. An exception fails
 * only its own life, and the next one follows; a crash or a hang arrives as a signal, which writes
 * the same report and then ends the process. The signal handler finds the running life through a
 * static pointer, so only one life may run at a time.
 */
#include "dev/commands.h"
#include "driver/monkey/invariants.h"
#include "driver/monkey/monkey.h"
#include "driver/monkey/starting_save.h"

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>

// A sanitizer's finding is to end in a signal, so that it is reported like any other crash.
extern "C" const char* __asan_default_options() { return "abort_on_error=1:handle_segv=2"; }        // NOLINT
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }  // NOLINT

namespace dev {
namespace {

/// An action that takes this many seconds has hung.
constexpr unsigned hangSeconds = 120;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int steps = 2000;
    int lives = 1;
    bool damage = false;
    bool gaps = false;
    std::string shot;
};

/// One monkey on one save.
class Life {
public:
    Life(const MonkeyOptions& options, std::uint64_t seed, driver::Coverage& coverage)
        : options_(options), seed_(seed), monkey_(game_, seed, coverage) {}

    /// False, with the report written, when something is wrong.
    bool live() {
        bool sound = true;
        // Set before anything can crash, since a signal handler gets no other way to the life.
        current = this;
        try {
            actAll();
        } catch (const std::exception& error) {
            // The report comes first: drawing the screen of a broken game may itself fail.
            report(error.what());
            if (game_.isRunning()) std::cerr << game_.screen();
            if (game_.isRunning() && !options_.shot.empty()) game_.shot(options_.shot);
            sound = false;
        }
        // Cancels the pending alarm, which would otherwise go off later and be taken for a hang.
        alarm(0);
        current = nullptr;
        return sound;
    }

    static void reportSignal(int signal) {
        if (current) current->report(signal == SIGALRM ? "the game hangs" : "the game crashed");
        // With the default action restored, raising the signal again ends the process with that
        // signal, so the caller sees a real crash.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

private:
    void actAll() {
        // The save is prepared with dice of its own, seeded by the inverted seed: the same seed
        // gives the same save, yet not the sequence the monkey draws.
        driver::Dice dice(~seed_);
        prepareLife(game_.seed(seed_), dice);
        if (options_.damage) {
            using enum driver::Damage;
            game_.boot().quit();  // so that it holds all that the game saves
            damageSave(game_, dice.oneOf({Removed, Altered, Wild, Wild}), dice.oneOf({1, 3, 10, 40}), dice);
            monkey_.saveDamaged = true;
        }
        while (step_ < options_.steps) {
            // Counted before the action, so the number in the report includes the one that failed.
            // Each alarm replaces the last, giving every action the full 120 seconds.
            ++step_;
            alarm(hangSeconds);
            monkey_.act();
        }
        alarm(hangSeconds);
        monkey_.goHome();
        game_.quit();
        // A damaged save may rightly hold odd values, so the saved values are checked only after a
        // sound start.
        if (!options_.damage) driver::checkSavedValues(game_.phone.prefs);
    }

    /// It does not allocate: the heap may be what broke.
    void report(const char* fault) const {
        // The printed command replays this life alone: with --seed 5, a failure of the third life
        // is reported as --seed 7, with the steps it reached.
        std::fprintf(stderr, "\nFAILED: %s\n  vantrell-dev monkey --seed %llu --steps %d%s\n", fault,
                     static_cast<unsigned long long>(seed_), step_, options_.damage ? " --damage" : "");
        for (const std::string& entry : monkey_.journal()) std::fprintf(stderr, "%s\n", entry.c_str());
    }

    static inline const Life* current = nullptr;

    const MonkeyOptions& options_;
    std::uint64_t seed_;
    int step_ = 0;
    // Must stay above monkey_, which is built on it; members are constructed in this order and
    // destroyed in reverse.
    driver::Game game_;
    driver::Monkey monkey_;
};

void releaseMonkeys(const MonkeyOptions& options) {
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
        std::signal(signal, Life::reportSignal);
    // Shared by all lives, so the summary covers what they reached together.
    driver::Coverage coverage;
    int failed = 0;
    for (int life = 0; life < options.lives; ++life) {
        // The life is a temporary, so its game is gone before the next one begins.
        if (!Life(options, options.seed + life, coverage).live()) ++failed;
    }
    if (options.gaps) coverage.writeGaps(std::cout);
    coverage.writeSummary(std::cout);
    if (failed > 0) throw driver::Failure(fmt::format("{} of {} lives failed", failed, options.lives));
}

}  // namespace

void addMonkeyCommand(CLI::App& tool) {
    const auto options = std::make_shared<MonkeyOptions>();
    CLI::App* command = tool.add_subcommand("monkey", "Play at random, looking for crashes and traps");
    command->add_option("--seed", options->seed, "Decides the save, the day and every action");
    command->add_option("--steps", options->steps, "Actions in a life")->check(CLI::PositiveNumber);
    command->add_option("--lives", options->lives, "Go on with the following seeds")->check(CLI::PositiveNumber);
    command->add_flag("--damage", options->damage, "Start from a save that was tampered with");
    command->add_flag("--gaps", options->gaps,
                      "List the states and buttons never reached, and buttons with no listener");
    command->add_option("--shot", options->shot, "Write a PNG of the screen at a failure");
    command->callback([options] { releaseMonkeys(*options); });
}

}  // namespace dev
