/*
 * Gives a game a random but repeatable beginning. prepareLife loads a prepared save and then
 * varies its contents, the edition, the language and the date; damageSave spoils entries of
 * whatever save is there. The two share only the Game and the Dice, and damage has to come second,
 * since loading would write over it.
 */
#include "driver/monkey/starting_save.h"

#include "services/cloud_fields.h"

#include <limits>
#include <map>

namespace driver {
namespace {

using SavedValue = platform::Preferences::Value;

void fillPockets(Game& game, Dice& dice) {
    for (const char* key :
         {"gem", "medal", "stone", "SupplyKey_Plane", "SupplyKey_Drone", "Infinity_Medal", "energy"}) {
        // The ceiling is drawn before the amount, so that empty, small and large pockets all come
        // up often. A single draw up to 5000 would hardly ever give less than 12.
        game.set(key, dice.between(0, dice.oneOf({0, 12, 120, 5000})));
    }
    game.set("coin", dice.between(0, dice.oneOf({0, 2000, 50'000, 5'000'000})));
    for (const char* kind : {"player", "drone"}) {
        for (int craft = 1; craft <= 8; ++craft) {
            game.set(fmt::format("{}Piece{}", kind, craft), dice.between(0, dice.oneOf({10, 100, 2000})));
        }
    }
    game.set("AdCoinCount", dice.between(0, 3));
    for (const char* hint : {"Tutorial", "Tuto_AdCoin", "Tuto_Supply", "review"}) {
        // The prepared saves store other numbers here to keep hints away; zero lets some of them
        // come back.
        if (dice.oneIn(3)) game.set(hint, 0);
    }
}

// The first parameter serves only to pick the overload by type. The values include both ends of
// int, where adding or subtracting one overflows.
int wildValue(int /*like*/, Dice& dice) {
    using Limits = std::numeric_limits<int>;
    return dice.oneOf({-1, -1000, Limits::min(), Limits::max(), 1'000'000, 999, dice.between(0, 12)});
}

float wildValue(float /*like*/, Dice& dice) { return dice.oneOf({0.F, -1.F, 1e-30F, 1e30F, -3e38F}); }

std::string wildValue(const std::string& /*like*/, Dice& dice) {
    // Among these are a number too long for 64 bits, a byte that is not valid UTF-8, and a date
    // with month 13 and day 45.
    return dice.oneOf({"", "0", "-1", "9,9,9,9,9", "99999999999999999999", "<b>{0}%s\xff", "0001-01-01", "9999-12-31",
                       "12/31/9999 23:59:59", "9999-12-31 23:59:59", "9999-12-31 23:59:59 PM", "2025-13-45"});
}

// Only the type of the result matters: it decides which wildValue is called for a field that the
// save lacks.
SavedValue blankOf(cloud::Type type) {
    if (type == cloud::Type::Int) return 0;
    return type == cloud::Type::Float ? SavedValue(0.F) : SavedValue(std::string());
}

void writeUnchecked(platform::Preferences& save, const std::string& key, Dice& dice) {
    // Writes past Game::set, so the check stored beside a value is not brought up to date. The
    // former type is ignored: 0 gives a float, 1 a string, 2 and 3 an int.
    switch (dice.between(0, 3)) {
        case 0: return save.setFloat(key, dice.oneOf({NAN, INFINITY, 1e30F}));
        case 1: return save.setString(key, wildValue(std::string(), dice));
        default: return save.setInt(key, wildValue(0, dice));
    }
}

}  // namespace

void prepareLife(Game& game, Dice& dice) {
    const Save save =
        dice.oneOf({Save::Fresh, Save::Early, Save::Early, Save::Middle, Save::Middle, Save::Late, Save::Late});
    game.load(save);
    // One star on each further stage: the player meets the star gates, and has planes still to be offered.
    const int lastStage = save == Save::Early && dice.oneIn(2) ? dice.between(12, 100) : 0;
    // Starts at 12 because the early save ends at stage 11; with lastStage 0 the loop does
    // nothing.
    for (int stage = 12; stage <= lastStage; ++stage) game.set(std::to_string(stage), 1);
    if (save != Save::Fresh && !dice.oneIn(4)) fillPockets(game, dice);
    if (dice.oneIn(8)) game.phone.device.appId = platform::settings::vipAppId;
    if (dice.oneIn(4)) game.phone.device.language = static_cast<platform::SystemLanguage>(dice.between(0, 10));

    // Around the seasonal events, or any time of the year.
    const DateTime first = dice.oneOf({DateTime(2022, 12, 18), DateTime(2026, 1, 4), DateTime(2025, 2, 1)});
    // February allows 330 days, which reaches 28 December 2025; the other two starts stay within
    // ten days.
    game.setDate(first.addDays(dice.uniform(0, first.month() == 2 ? 330 : 10)));
}

void damageSave(Game& game, Damage damage, int rarity, Dice& dice) {
    platform::Preferences& save = game.phone.prefs;
    // A copy is walked, because the loop below deletes and writes entries of the save itself.
    std::map<std::string, SavedValue> entries(save.all().begin(), save.all().end());  // in the same order every time
    if (damage == Damage::Wild) {
        // Keeps just the values that have a check beside them, which also drops the checks
        // themselves.
        std::erase_if(entries, [&](const auto& entry) { return !save.hasKey(entry.first + "_used_key"); });
        // emplace leaves existing entries as they are, so blanks are added only for cloud fields
        // that are absent.
        for (const cloud::Field& field : cloud::fields()) entries.emplace(field.key, blankOf(field.type));
    }
    for (const auto& [key, value] : entries) {
        if (!dice.oneIn(rarity)) continue;
        switch (damage) {
            case Damage::Removed: save.deleteKey(key); break;
            case Damage::Altered: writeUnchecked(save, key, dice); break;
            // The type held picks the wildValue overload, and Game::set stores the result together
            // with its check.
            case Damage::Wild: std::visit([&, &key = key](auto held) { game.set(key, wildValue(held, dice)); }, value);
        }
    }
}

}  // namespace driver
