/*
 * Registers the `save` subcommand, which fills a directory that must not exist yet with one of
 * three prepared saves.
 */
#include "core/encrypted_player_prefs.h"
#include "dev/commands.h"
#include "driver/game.h"

#include <CLI/Validators.hpp>
#include <map>
#include <memory>

namespace dev {

void addSaveCommand(CLI::App& tool) {
    using driver::Save;
    // Static, so that the callback can read it after this function has returned, without a
    // capture.
    static const std::map<std::string, Save> saves{
        {"early", Save::Early}, {"middle", Save::Middle}, {"late", Save::Late}};
    const auto name = std::make_shared<std::string>();
    const auto directory = std::make_shared<std::string>();
    CLI::App* command = tool.add_subcommand("save", "Write a prepared save for the real program, with adverts off");
    command->add_option("SAVE", *name, "Which one")->required()->check(CLI::IsMember(saves));
    command->add_option("DIR", *directory, "A new directory")->required()->check(CLI::NonexistentPath);
    command->callback([name, directory] {
        const platform::Platform phone({.directory = *directory});
        EncryptedPlayerPrefs::installKeys();
        // `at` finds every name that gets here, because the IsMember check has already refused the
        // others.
        driver::writeSave(saves.at(*name));
        EncryptedPlayerPrefs::SetInt("FirstBuyReward", 1);
    });
}

}  // namespace dev
