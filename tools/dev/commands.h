#pragma once

#include <CLI/App.hpp>

/// Each of these adds a subcommand, which throws when it fails.
namespace dev {

void addScriptCommand(CLI::App& tool);
void addGalleryCommand(CLI::App& tool);
void addLevelsCommand(CLI::App& tool);
void addCampaignCommand(CLI::App& tool);
void addMonkeyCommand(CLI::App& tool);
void addWatchCommand(CLI::App& tool);
void addEnduranceCommand(CLI::App& tool);
void addSaveCommand(CLI::App& tool);

}  // namespace dev
