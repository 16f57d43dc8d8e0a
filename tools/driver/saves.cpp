/*
 * Writes the prepared saves from three constant tables of progress. writeSave picks a table, lets
 * writeStages and writeCraft turn it into numbered keys, and adds the wallet and the hints itself.
 * All values are stored through EncryptedPlayerPrefs by way of put.
 */
#include "driver/saves.h"

#include <fmt/format.h>

#include "core/encrypted_player_prefs.h"

#include <algorithm>
#include <array>
#include <string>

namespace driver {
namespace {

// The tables below fill these fields by position, so a field moved or inserted here shifts their
// numbers.
struct Progress {
    int stagesCleared;
    int starsEach;
    int craftOwned;
    int grade;
    int level;
    int coins;
    int gems;
    int medals;
    int kills;
};

constexpr Progress early{11, 1, 1, 0, 10, 3000, 60, 0, 900};
constexpr Progress middle{35, 2, 3, 2, 45, 25'000, 400, 120, 8500};
constexpr Progress late{139, 3, 8, 6, 130, 2'500'000, 9000, 2400, 120'000};

void put(const std::string& key, int value) { EncryptedPlayerPrefs::SetInt(key, value); }

void writeStages(const Progress& progress) {
    for (int stage = 1; stage <= progress.stagesCleared; ++stage) {
        put(std::to_string(stage), progress.starsEach);
        const int lastDigit = stage % 10;
        // Stages ending in 4, 6 or 8 up to 134 qualify: 34 does, 138 does not. The early save has
        // one craft and so gets none.
        const bool hasPlaneStage = stage <= 134 && (lastDigit == 4 || lastDigit == 6 || lastDigit == 8);
        if (hasPlaneStage && progress.craftOwned > 1) put("PlaneStage_" + std::to_string(stage), progress.starsEach);
    }
}

void writeCraft(const Progress& progress) {
    for (const std::string kind : {"player", "drone"}) {
        for (int craft = 1; craft <= progress.craftOwned; ++craft) {
            const auto key = [&](const char* value) { return fmt::format("{}{}{}", kind, value, craft); };
            // The first craft gets no unlock entry.
            if (craft > 1) put(key("Unlock"), 1);
            put(key("Grade"), progress.grade);
            put(key("Level"), progress.level);
            put(key("Piece"), 5 * craft);
        }
    }
}

}  // namespace

void writeSave(Save save) {
    // Nothing is deleted here: Fresh writes nothing, and the others replace only the keys that
    // they put.
    if (save == Save::Fresh) return;
    const Progress& progress = save == Save::Early ? early : save == Save::Middle ? middle : late;
    writeStages(progress);
    writeCraft(progress);
    put("coin", progress.coins);
    put("gem", progress.gems);
    put("medal", progress.medals);
    put("energy", 100);
    put("Achieve_KillEnemies", progress.kills);

    // Hints and prompts that would otherwise get in a journey's way.
    put("Tutorial", 3);
    put("Tuto_AdCoin", 1);
    put("Tuto_Supply", 1);
    put("review", 9);
}

}  // namespace driver
