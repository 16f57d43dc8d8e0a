#pragma once

#include <numeric>

#include "support/journey.h"

/// What the player owns, as it is saved.
struct Holdings {
    int coins = 0, gems = 0, planeKeys = 0, droneKeys = 0, stones = 0;

    Holdings operator-(const Holdings& other) const {
        return {coins - other.coins, gems - other.gems, planeKeys - other.planeKeys, droneKeys - other.droneKeys,
                stones - other.stones};
    }
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
        return out << formatText("{} coins, {} gems, {}+{} keys, {} stones", holdings.coins, holdings.gems,
                                 holdings.planeKeys, holdings.droneKeys, holdings.stones);
    }
};

class DailyJourney : public Journey {
protected:
    DailyJourney() { game.load(Save::Early); }

    Holdings holdings() const {
        return {game.savedInt("coin"), game.savedInt("gem"), game.savedInt("SupplyKey_Plane"),
                game.savedInt("SupplyKey_Drone"), game.savedInt("stone")};
    }

    /// Taps, sits through whatever presents the reward, and gives what it paid.
    Holdings claim(std::string_view button) {
        const Holdings before = holdings();
        game.tap(button).wait(2);
        if (gm().OK_ShopResultPopup) game.tap("Collect");
        if (game.shown("SupplyResult")) game.waitUntil([&] { return gm().OK_supplyResult; }).back();
        return holdings() - before;
    }

    /// Moves the calendar while the game runs, and lets it notice.
    void passDays(int days) { game.setDate(now().addDays(days)).wait(2.5F); }
};
