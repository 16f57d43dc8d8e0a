#pragma once

#include "engine/engine.h"

/// Gems for money and coins for gems.
class GemShop : public virtual Component {
public:
    /// All but the last are doubled the first time they are bought.
    static constexpr std::array gemPacks{50, 260, 550, 1400, 3000, 6500};
    static constexpr int doubledGemPacks = 5;

    static constexpr int coinPackPrice(int coins) { return coins == 100000 ? 200 : coins == 50000 ? 100 : 20; }

    static void Buy_Gem(int gem);
    static void Buy_Coins(int coins);
};
