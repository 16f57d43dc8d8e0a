#pragma once

#include <numeric>

#include "support/journey.h"

/// What the player owns, as it is saved.
struct Purse {
    int coins = 0, gems = 0, planeKeys = 0, droneKeys = 0, stones = 0;

    Purse operator-(const Purse& other) const {
        return {coins - other.coins, gems - other.gems, planeKeys - other.planeKeys, droneKeys - other.droneKeys, stones - other.stones};
    }
    bool operator==(const Purse&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << formatText("{} coins, {} gems, {}+{} keys, {} stones", purse.coins, purse.gems, purse.planeKeys, purse.droneKeys, purse.stones);
    }
};

class DailyJourney : public Journey {
protected:
    DailyJourney() { game.load(Save::Early); }

    Purse purse() const {
        return {game.savedInt("coin"), game.savedInt("gem"), game.savedInt("SupplyKey_Plane"), game.savedInt("SupplyKey_Drone"), game.savedInt("stone")};
    }

    /// Taps, sits through whatever presents the reward, and gives what it paid.
    Purse claim(std::string_view button) {
        const Purse before = purse();
        game.tap(button).wait(2);
        if (gm().OK_ShopResultPopup) game.tap("Collect");
        if (gm().OK_supplyResult) game.waitUntil([&] { return !gm().OK_backLock; }).back();
        return purse() - before;
    }

    /// Moves the calendar while the game runs, and lets it notice.
    void passDays(int days) { game.setDate(now().addDays(days)).wait(2.5F); }
};
