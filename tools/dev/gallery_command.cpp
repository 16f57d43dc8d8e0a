/*
 * Runs the gallery's tours and saves the screens they show as PNG files. Each tour drives its own
 * way through the game and calls back with a name at each screen; the callback decides whether to
 * save it. A tour that fails is reported and counted, and the others still run.
 */
#include "dev/commands.h"
#include "driver/gallery/gallery.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace dev {
namespace {

struct GalleryOptions {
    std::string directory;
    int language = 0;
    std::string only;
};

void writeGallery(const GalleryOptions& options) {
    const std::filesystem::path directory = options.directory;
    std::filesystem::create_directories(directory);
    // Any name contains the empty text, so without --only every screen is wanted.
    const auto wanted = [&](const std::string& name) { return name.find(options.only) != std::string::npos; };

    int written = 0;
    int failed = 0;
    for (const driver::gallery::Tour* tour : driver::gallery::tours()) {
        // Skips a tour without running it. With --only shop-buy, a tour called "shop" does not
        // contain the text but is still run, because the text starts with "shop-".
        if (!wanted(tour->name) && !options.only.starts_with(tour->name + "-")) continue;
        try {
            tour->run(options.language, [&](driver::Game& game, const std::string& name) {
                // The tour still passes through screens that are not wanted, since later ones may
                // depend on them.
                if (!wanted(name)) return;
                game.shot(directory / (name + ".png"));
                ++written;
            });
        } catch (const std::exception& error) {
            std::cerr << tour->name << ": " << error.what() << '\n';
            ++failed;
        }
    }
    std::cout << written << " screens in " << options.directory << '\n';
    // Thrown only after all tours, so the screens that could be written are on disk.
    if (failed > 0) throw driver::Failure(std::to_string(failed) + " tours did not reach their end");
    if (written == 0) throw driver::Failure("no screen is called '" + options.only + "'");
}

}  // namespace

void addGalleryCommand(CLI::App& tool) {
    const auto options = std::make_shared<GalleryOptions>();
    CLI::App* command = tool.add_subcommand("gallery", "Write one PNG for every screen");
    command->add_option("DIR", options->directory, "Where the pictures go")->required();
    command->add_option("--language", options->language, "0 is English")->check(CLI::Range(0, 9));
    command->add_option("--only", options->only, "Part of a tour's name, or <tour>-<start of a screen's name>");
    command->callback([options] { writeGallery(*options); });
}

}  // namespace dev
