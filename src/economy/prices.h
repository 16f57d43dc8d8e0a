#pragma once

#include "engine/engine.h"

/// A price is white while the balance covers it, and otherwise sinks into the colour of its button.
inline void colourPrice(Label& label, int price, int balance, Color dim) {
    label.color = balance >= price ? Color::white : dim;
}

/// Whether the balance covers the price. If not, the pop-up that leads to the shop opens.
bool affordsGems(int price);
bool affordsCoins(int price);

/// What a purchase is reported as.
enum class Sale {
    Gems,
    LimitedPack,
    HeroPack,
    BeginnerPack,
    Premium,
    Premium7Doubled,
    Premium30Doubled,
    GrowthPack,
    TimeDeal,
    ChristmasPack,
    NewYearPack,
    FirstPurchaseReward
};
void reportSale(Sale sale);
/// Tells analytics that a timed offer has been put before the player.
void reportOfferShown(const std::string& offer);
