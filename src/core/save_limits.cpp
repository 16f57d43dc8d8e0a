#include "core/save_limits.h"

#include "core/encrypted_player_prefs.h"
#include "hangar/craft_tables.h"
#include "platform/clients.h"

#include <algorithm>
#include <vector>

namespace {

/// No saved number is negative, and this leaves room to add to any of them.
constexpr int largestSavedNumber = 999'999'999;

/// For the counts from which goals and prices are multiplied out.
constexpr int largestFactor = 9999;

struct SaveLimit {
    /// A key without its trailing number.
    std::string_view family;
    int most;
    /// An amount is cut down to the limit; a choice that does not exist goes back to the first.
    enum { Amount, Choice } kind = Amount;
};

const std::vector<SaveLimit>& saveLimits() {
    constexpr int lastCraft = craftCount - 1;
    static const std::vector<SaveLimit> limits{
        {"", 3},  // a stage's stars
        {"PlaneStage_", 3},
        {"currentPlayer", lastCraft, SaveLimit::Choice},
        {"currentDrone", lastCraft, SaveLimit::Choice},
        {"playerGrade", finalGrade},
        {"droneGrade", finalGrade},
        {"playerGradePlus", 1},
        {"playerLevel", planeGradeStep(finalGrade, true)->maxLevel},
        {"droneLevel", droneGradeStep(finalGrade).maxLevel},
        {"AbilityRank", abilityLevels},
        {"quest_Level", largestFactor},
        {"InfinityBomb_Play", largestFactor},
        {"InfinityRoket_Play", largestFactor},
    };
    return limits;
}

}  // namespace

int withinSaveLimits(std::string_view key, int value) {
    const std::string_view family = key.substr(0, key.find_last_not_of("0123456789") + 1);
    const auto limit = std::ranges::find(saveLimits(), family, &SaveLimit::family);
    if (limit == saveLimits().end()) return std::clamp(value, 0, largestSavedNumber);
    return value > limit->most && limit->kind == SaveLimit::Choice ? 0 : std::clamp(value, 0, limit->most);
}

void mendSavedValues() {
    std::vector<std::string> absurd;
    for (const auto& [key, value] : platform::prefs().all()) {
        const int* number = std::get_if<int>(&value);
        if (number && withinSaveLimits(key, *number) != *number && Prefs::GetInt(key) == *number) absurd.push_back(key);
    }
    for (const std::string& key : absurd) Prefs::SetInt(key, withinSaveLimits(key, Prefs::GetInt(key)));
}
