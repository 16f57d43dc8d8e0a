/*
 * Registers the `script` subcommand, which plays commands from a file or from standard input into
 * a fresh game and prints to standard output.
 */
#include "dev/commands.h"
#include "driver/script.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace dev {
namespace {

void playScript(const std::string& path) {
    driver::Game game;
    if (path == "-") return driver::runScript(game, std::cin, std::cout);
    std::ifstream file(path);
    // Some platforms open a directory as a stream without complaint, so it is refused by name
    // here.
    if (!file || std::filesystem::is_directory(path)) throw driver::Failure("cannot read " + path);
    driver::runScript(game, file, std::cout);
}

}  // namespace

void addScriptCommand(CLI::App& tool) {
    const auto path = std::make_shared<std::string>();
    CLI::App* command = tool.add_subcommand("script", "Run a script, one command a line (see docs/testing.md)");
    command->add_option("FILE", *path, "The script, or - for standard input")->required();
    command->callback([path] { playScript(*path); });
}

}  // namespace dev
