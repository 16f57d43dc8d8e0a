/*
 * Flies a row of stages in one game and prints the memory and the drawing costs after each, so
 * that growth from stage to stage becomes visible. A hook before each step feeds the sound and
 * takes a picture now and then; it gathers the peaks that the main loop prints and resets.
 */
#include "core/game_mnger.h"
#include "dev/commands.h"
#include "driver/flight.h"
#include "engine/audio/audio_output.h"
#include "engine/host/allocator.h"
#include "engine/host/host.h"
#include "engine/render/frame_stats.h"

#include <fmt/format.h>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <set>

namespace dev {
namespace {

struct Marathon {
    int from = 90;
    int to = 139;
    int stepsPerPicture = 120;
};

/// The most that any picture of a fight took.
struct Peaks {
    int quads = 0;
    float overdraw = 0;
    std::set<std::string> latePictures;

    // Pictures that come late more than once are listed once, as the names go into a set.
    void note(const engine::FrameStats& frame) {
        quads = std::max(quads, frame.quads);
        overdraw = std::max(overdraw, frame.overdraw);
        for (const Picture picture : frame.latePictures) latePictures.insert(picture.name());
    }
};

// The first two fields of statm are the mapped and the resident size in pages. With pages of 4096
// bytes, 25600 resident pages are 104857600 bytes, and the shift by 20 makes that 100 MiB. If the
// file cannot be read, the result is 0.
long residentMiB() {
    long mapped = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

void leaveResult(driver::Game& game) {
    game.waitUntil([&] {
        // An advert may stand before the result, so it is closed from within the condition while
        // the wait goes on.
        if (game.phone.advertScreen.showing()) game.phone.advertScreen.close();
        return game.shown("ResultMenu/Done") || game.shown("CoinAdPopup");
    });
    if (game.shown("CoinAdPopup")) game.wait(2).tap("CoinAdPopup/Close");
}

void endure(const Marathon& marathon) {
    // Done before the game allocates, so that freed large blocks do not stay in the resident size
    // and look like growth.
    engine::returnLargeBlocksToTheSystem();
    driver::Game game(driver::Save::Late);
    game.pilot.engaged = game.pilot.invulnerable = true;
    const auto audio = engine::AudioOutput::open();
    Peaks peaks;
    game.beforeStep([&] {
        // The sound is updated on each step, the picture only on every stepsPerPicture-th frame.
        // There may be no audio output to update.
        if (audio) audio->update();
        if (app().clock.frame() % marathon.stepsPerPicture != 0) return;
        engine::takeScreenshot(app());
        if (GM && GM->playing()) peaks.note(engine::frameStats());
    });
    game.set("energy", 10'000).boot().gm().Close_DailyReward();

    fmt::print("stage  MiB  quads  overdraw  late pictures\n");
    for (int level = marathon.from; level <= marathon.to; ++level) {
        driver::flyFromTheMap(game, {.level = level, .difficulty = 2});
        // Draws until nothing is loading any more, and only then clears the peaks, so that
        // pictures loaded at the start do not count as late. At least one picture is needed before
        // the statistics can be asked.
        do engine::takeScreenshot(app());
        while (engine::frameStats().stillLoading);
        peaks = {};
        if (!driver::flyToTheEnd(game, 600)) throw driver::Failure(formatText("stage {} did not end", level));
        fmt::print("{:5} {:4} {:6} {:9.1f}  {}\n", level, residentMiB(), peaks.quads, peaks.overdraw,
                   fmt::join(peaks.latePictures, " "));
        // A run takes long; flushing shows each row at once and keeps it if a later stage crashes.
        std::fflush(stdout);
        leaveResult(game);
    }
}

}  // namespace

void addEnduranceCommand(CLI::App& tool) {
    const auto marathon = std::make_shared<Marathon>();
    CLI::App* command = tool.add_subcommand("endurance", "Fly stages in a row, and print the memory used after each");
    command->add_option("--from", marathon->from, "The first stage")->check(CLI::Range(1, 140));
    command->add_option("--to", marathon->to, "The last stage")->check(CLI::Range(1, 140));
    command->add_option("--every", marathon->stepsPerPicture, "Steps between pictures")->check(CLI::PositiveNumber);
    command->callback([marathon] { endure(*marathon); });
}

}  // namespace dev
