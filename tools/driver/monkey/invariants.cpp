/*
 * Checks the running game and its save from outside, and throws on the first thing that does not
 * hold. The predicates tell where the game stands and accept a missing GM, and the checks use them
 * to leave out moments when a rule does not apply. Balances are measured against floors taken
 * earlier with balanceFloors(). Some checks step the game, press the back key or quit it, so the
 * game may have moved on when they return.
 */
#include "driver/monkey/invariants.h"

#include "core/game_mnger.h"
#include "core/save_limits.h"
#include "driver/monkey/coverage.h"
#include "driver/screen.h"
#include "frontend/tutorial.h"
#include "services/cloud_save_mnger.h"

namespace driver {
namespace {

void requireBalance(std::string_view name, int balance, int floor) {
    // A floor above zero counts as zero.
    if (balance < std::min(floor, 0)) throw Failure(fmt::format("a negative balance: {} is {}", name, balance));
}

const std::vector<std::string>& savedBalances() {
    // Built once, on the first call: 9 fixed keys and 16 such as playerPiece1 and dronePiece8.
    static const auto keys = [] {
        std::vector<std::string> all{
            "coin",           "gem",          "medal", "energy", "stone", "SupplyKey_Plane", "SupplyKey_Drone",
            "Infinity_Medal", "RemainingTime"};
        for (int craft = 1; craft <= 8; ++craft) {
            for (const char* kind : {"player", "drone"}) all.push_back(fmt::format("{}Piece{}", kind, craft));
        }
        return all;
    }();
    return keys;
}

using Wallet = std::array<int, 3>;
constexpr std::array<const char*, 3> walletKeys{"coin", "gem", "medal"};

Wallet savedWallet(const Game& game) {
    Wallet wallet{};
    std::ranges::transform(walletKeys, wallet.begin(), [&](const char* key) { return game.savedInt(key); });
    return wallet;
}

// The default that is passed in can never equal the value, so a getter that falls back on it is
// found out: for 5 it is ~5, which is -6. NAN equals nothing, and the string gets one letter more.
bool passesCheck(const std::string& key, int value) { return Prefs::GetInt(key, ~value) == value; }
bool passesCheck(const std::string& key, float value) { return Prefs::GetFloat(key, NAN) == value; }
bool passesCheck(const std::string& key, const std::string& value) {
    return Prefs::GetString(key, value + '?') == value;
}

}  // namespace

bool cloudReloadPending() { return GM && GM->get<CloudSaveMnger>().reloadPending(); }

bool inRun() {
    using enum GameState;
    return GM && std::ranges::count(std::array{Gameplay, Continue, Gameover, StageClear, Pause}, GM->GS) > 0;
}

bool atLobby(const Game& game) {
    return GM && GM->GS == GameState::Lobby && !GM->screenCovered() && game.reachable("LobbyMenu/Start");
}

BalanceFloors balanceFloors(const Game& game) {
    BalanceFloors floors;
    // A saved 40 gives a floor of 0, and a saved -7 a floor of -7.
    for (const std::string& key : savedBalances()) floors[key] = std::min(game.savedInt(key), 0);
    return floors;
}

void checkBalances(const Game& game, const BalanceFloors& floors) {
    const auto floorOf = [&floors](const std::string& key) {
        const auto floor = floors.find(key);
        // A key without a floor must not go below zero, so an empty map asks that of each balance.
        return floor == floors.end() ? 0 : floor->second;
    };
    for (const std::string& key : savedBalances()) {
        const int floor = floorOf(key);
        // The check is the dear part.
        if (game.phone.prefs.getInt(key) < floor) requireBalance(key, game.savedInt(key), floor);
    }
    if (!GM) return;
    requireBalance("NUM_coin", GM->NUM_coin, floorOf("coin"));
    requireBalance("NUM_gem", GM->NUM_gem, floorOf("gem"));
    requireBalance("NUM_medal", GM->NUM_medal, floorOf("medal"));
    requireBalance("NUM_energy", GM->NUM_energy, floorOf("energy"));
    requireBalance("NUM_keyPlane", GM->NUM_keyPlane, floorOf("SupplyKey_Plane"));
    requireBalance("NUM_keyDrone", GM->NUM_keyDrone, floorOf("SupplyKey_Drone"));
    requireBalance("NUM_bombItem", GM->NUM_bombItem, 0);
}

// The condition is worked out again after the wait, so a slow motion that ends within that second
// passes. Runs and a frozen application are exempt.
void checkTimeScale(Game& game) {
    const auto wrong = [] { return timeScale() != 1 && !inRun() && !app().frozen; };
    if (wrong()) game.wait(1);
    if (wrong()) throw Failure(fmt::format("the time scale is left at {} in a menu", timeScale()));
}

void checkSkyIsClear() {
    if (!GM || !GM->playing() || GM->screenCovered()) return;
    for (const Button* button : visibleButtons()) {
        const std::string path = pathOnCanvas(button->object());
        for (const char* menus : {"MainCanvas/", "Currency/", "Dialogs/", "Rewards/"}) {
            if (path.starts_with(menus)) throw Failure(fmt::format("{} is on the screen during play", path));
        }
    }
}

// Needs GM to be there, as it is read before any test.
void checkBackKeyInLobby(Game& game) {
    const bool tutorialMayLockIt = GM->OBJ_MainCanvas->get<Tutorial>().enabled();
    if (tutorialMayLockIt) return;
    // Gives the lock up to 5 seconds to come off. If the lobby is left or covered meanwhile, there
    // is no verdict; if the lock stays on, the press below shows whether the key still works.
    for (int steps = 0; GM && GM->OK_backLock && steps < 5 * engine::Clock::stepsPerSecond; ++steps) game.step();
    if (!atLobby(game)) return;
    // back() presses the key and runs one step, after which the lobby must be gone or have
    // something over it.
    if (atLobby(game.back())) throw Failure("the back key does nothing in the lobby");
}

// Call it only at the lobby: GM is used without a test.
void checkLobbyAtRest() {
    const std::pair<const char*, bool> leftovers[] = {
        {"the plane", GM->OBJ_Player->active()},
        {"the HUD", GM->OBJ_GamePlayCanvas->active()},
        {"a raid", GM->OK_raid},
        {"a weekly boss", GM->OK_weeklyBoss},
        {"a challenge", GM->OK_challengeMode},
        {"a special mission", GM->NUM_gameMode != 0},
        {"an endless run", GM->NUM_infinityMode != 0},
        {"a test flight", GM->OK_testPlay},
        {"a craft that is not the player's", GM->NUM_currentPlayer != Prefs::GetInt("currentPlayer") ||
                                                 GM->NUM_currentDrone != Prefs::GetInt("currentDrone")}};
    for (const auto& [what, left] : leftovers) {
        if (left) throw Failure(fmt::format("{} is left behind in the lobby", what));
    }
}

void quitKeepingTheWallet(Game& game) {
    const Wallet saved = savedWallet(game);
    // Taken before the quit, as GM belongs to the game that is about to end. Without GM, or with a
    // cloud reload pending, the saved wallet is the measure.
    const Wallet kept = GM && !cloudReloadPending() ? Wallet{GM->NUM_coin, GM->NUM_gem, GM->NUM_medal} : saved;
    game.quit();
    // Compares coin, gem and medal one by one, and more than before is fine: against 500, 20, 3 a
    // saved 520, 20, 3 passes, but 520, 19, 3 fails.
    if (!std::ranges::equal(savedWallet(game), kept, std::greater_equal{})) {
        throw Failure("quitting lost part of the wallet");
    }
}

void checkSavedValues(const platform::Preferences& save) {
    for (const auto& [key, value] : save.all()) {
        // Only a value with one of these companion keys is put through its check. The limits below
        // apply to whole numbers, with or without a companion.
        const bool checked = save.hasKey(key + "_encryption_check") || save.hasKey(key + "_used_key");
        if (checked && !std::visit([&key = key](const auto& held) { return passesCheck(key, held); }, value)) {
            throw Failure(fmt::format("the saved value {} fails its check", key));
        }
        // A number that comes back changed lay outside its limits.
        if (const int* number = std::get_if<int>(&value); number && withinSaveLimits(key, *number) != *number) {
            throw Failure(fmt::format("the game saved {} = {}, which its next start would alter", key, *number));
        }
    }
}

}  // namespace driver
