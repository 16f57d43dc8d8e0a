/*
 * Starts flights in levels that hold nothing, waits for moments when the game takes input, and
 * writes the result counters directly. flyAlone goes straight into one such flight, while
 * emptyTheSky swaps the template loader, so it has to be called before the levels it should empty
 * are loaded.
 */
#pragma once

#include "driver/flight.h"
#include "player/player.h"
#include "support/journey.h"

/// Runs in an empty sky, where a test says what happens.
class StageJourney : public Journey {
protected:
    void flyAlone(driver::Flight flight = {}) {
        flight.levelObject = [](Object&) {};
        driver::fly(game, flight);
        awaitPlane();
    }

    /// Empties every level, and notes the names that were asked for.
    void emptyTheSky() {
        // The loader keeps a pointer to this fixture, so it may only run while the fixture lives.
        app().loadTemplate = [this](const std::string& name) {
            levelsAsked.push_back(name);
            return [](Object&) {};
        };
    }

    void playFromCard() {
        game.tap("StageCard/Play");
        awaitPlane();
    }

    void awaitPlane() {
        // The plane counts as arrived once the back lock is off and the pause button shows.
        game.waitUntil([&] { return !gm().OK_backLock; }).waitFor("Hud/Pause");
    }

    void awaitResult() { game.waitFor("ResultMenu/Done").wait(3); }

    void shootDownPlane() { gm().OBJ_Player->get<Player>().PlayerDestroy(); }

    void score(int kills, int enemies, int coins, int coinsCarried) {
        gm().NUM_PlayerDestroyEnemies = kills;
        gm().NUM_allEnemies = enemies;
        gm().NUM_earnedCoins = coins;
        gm().NUM_GetCoinsMission = coinsCarried;
    }

    int eventCount(std::string_view name) {
        return std::ranges::count_if(events(), [&](const std::string& event) { return event.starts_with(name); });
    }

    std::vector<std::string> levelsAsked;
};
