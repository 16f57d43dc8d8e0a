#include "core/save_limits.h"

#include "core/encrypted_player_prefs.h"
#include "hangar/craft_tables.h"
#include "platform/clients.h"

#include <algorithm>
#include <vector>

namespace {

/// Leaves room to add to or take from any saved number without overflowing.
constexpr int largestSavedNumber = 999'999'999;

/// For the counts from which goals and prices are multiplied out.
constexpr int largestFactor = 9999;

struct SaveLimit {
    /// A key without its trailing number.
    std::string_view family;
    int least;
    int most;
    /// An amount is cut down to the limit; a choice that does not exist goes back to the first.
    enum { Amount, Choice } kind = Amount;
};

/// Only what would otherwise crash the game or cost the player a control. Any other value is used as it is: a
/// negative "review", for one, is a player who declined to rate the game.
const std::vector<SaveLimit>& saveLimits() {
    constexpr int lastCraft = craftCount - 1;
    static const std::vector<SaveLimit> limits{
        // The stars of 180 stages are added up.
        {"", -largestFactor, largestFactor},
        {"PlaneStage_", -largestFactor, largestFactor},
        // Each picks one of the roster's objects.
        {"currentPlayer", 0, lastCraft, SaveLimit::Choice},
        {"currentDrone", 0, lastCraft, SaveLimit::Choice},
        // The hangar multiplies them out into prices and maximum levels.
        {"playerGrade", 0, finalGrade},
        {"droneGrade", 0, finalGrade},
        {"playerGradePlus", 0, 1},
        {"playerLevel", 0, planeGradeStep(finalGrade, true)->maxLevel},
        {"droneLevel", 0, droneGradeStep(finalGrade).maxLevel},
        {"AbilityRank", 0, abilityLevels},
        {"quest_Level", -largestFactor, largestFactor},
        {"InfinityBomb_Play", -largestFactor, largestFactor},
        {"InfinityRoket_Play", -largestFactor, largestFactor},
    };
    return limits;
}

}  // namespace

int withinSaveLimits(std::string_view key, int value) {
    const std::string_view family = key.substr(0, key.find_last_not_of("0123456789") + 1);
    const auto limit = std::ranges::find(saveLimits(), family, &SaveLimit::family);
    if (limit == saveLimits().end()) return std::clamp(value, -largestSavedNumber, largestSavedNumber);
    const bool outside = value < limit->least || value > limit->most;
    return outside && limit->kind == SaveLimit::Choice ? limit->least : std::clamp(value, limit->least, limit->most);
}

void mendSavedValues() {
    std::vector<std::string> absurd;
    for (const auto& [key, value] : platform::prefs().all()) {
        const int* number = std::get_if<int>(&value);
        if (number && withinSaveLimits(key, *number) != *number && Prefs::GetInt(key) == *number) absurd.push_back(key);
    }
    for (const std::string& key : absurd) Prefs::SetInt(key, withinSaveLimits(key, Prefs::GetInt(key)));
}
