/*
 * Registers the subcommands and parses the command line, which also runs the callback of the
 * chosen one. An exception from it ends up as a message on stderr and a failing exit code.
 */
#include "dev/commands.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) try {
    CLI::App tool("Runs the game with no display, faster than real time, on a throw-away save.");
    tool.require_subcommand(1);
    dev::addScriptCommand(tool);
    dev::addGalleryCommand(tool);
    dev::addLevelsCommand(tool);
    dev::addCampaignCommand(tool);
    dev::addMonkeyCommand(tool);
    dev::addWatchCommand(tool);
    dev::addEnduranceCommand(tool);
    dev::addSaveCommand(tool);
    CLI11_PARSE(tool, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vantrell-dev: " << error.what() << '\n';
    return EXIT_FAILURE;
}
