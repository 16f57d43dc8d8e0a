#pragma once

#include "engine/engine.h"
#include "platform/clients.h"

/// Everything that is sold for money.
enum class Product {
    gem1,
    gem2,
    gem3,
    gem4,
    gem5,
    gem6,
    hero1,
    hero2,
    heroS,
    beginner,
    apollo,
    volcanus,
    minerva,
    argos,
    cacus,
    ladon,
    special,
    premium7,
    premium30,
    custom1,
    custom2,
    custom3,
    stone1,
    stone2,
    stone3,
    growthPack,
    timeDeal,
    christmasPack,
    newYearPack
};

/// The product that stands `places` after another: `Product::gem1 + 2` is the third gem pack.
constexpr Product operator+(Product first, int places) {
    return static_cast<Product>(static_cast<int>(first) + places);
}

/// The game's side of the store: it starts a purchase and hands the completed one to its grant.
class InApp_Store final : public Component {
public:
    static std::string priceOf(Product product);

    /// `title` is what the store's dialog calls it.
    static void purchase(Product product, const std::string& title);
    void OnPurchaseComplete(const platform::Product& product) const;

private:
    void onStart() override;
};
