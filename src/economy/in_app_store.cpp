/*
 * Keeps the name, stock type, price and grant of everything sold for money in one table indexed by
 * Product. At start the whole table is registered with the platform's store. A purchase passes its
 * checks, raises the loading panel and goes to the store, which answers through one of two
 * callbacks; both take the panel down. A completed purchase is matched to its row by product id,
 * and that row's grant hands over the goods.
 */
#include "economy/in_app_store.h"

#include "core/game_mnger.h"
#include "economy/growth_pack.h"
#include "economy/shop.h"
#include "services/handlers.h"

namespace {

// The store is told only whether a product is consumable, so OneTime and Craft look the same to
// it. The difference matters to purchase, which holds Craft back until the first stage is cleared.
enum class Stock {
    Consumable,
    OneTime,
    /// Sold once, and not before the first stage is cleared: until then its grant would leave out the gems and coins.
    Craft
};

struct ProductTerms {
    const char* name;
    Stock stock;
    const char* price;
    void (*grant)();

    // The id is built from the prefix on each call, and both registration and the lookup of a
    // completed purchase use it. Changing a name therefore changes the product the store is asked
    // for.
    std::string id() const { return std::string(platform::settings::productPrefix) + name; }
};

// Makes a plain function for each pack, since grant is a function pointer and can't carry the
// pack's index. grantGemPack<2> buys gemPacks[2], which is 550 gems.
template <int Pack>
void grantGemPack() {
    GM->Buy_Gem(GemShop::gemPacks[Pack]);
}

/// In the order of Product.
constexpr ProductTerms productTerms[] = {
    {"gem1", Stock::Consumable, "$0.99", grantGemPack<0>},
    {"gem2", Stock::Consumable, "$4.99", grantGemPack<1>},
    {"gem3", Stock::Consumable, "$9.99", grantGemPack<2>},
    {"gem4", Stock::Consumable, "$24.99", grantGemPack<3>},
    {"gem5", Stock::Consumable, "$49.99", grantGemPack<4>},
    {"gem6", Stock::Consumable, "$99.99", grantGemPack<5>},
    {"hero1", Stock::Craft, "$19.99", [] { GM->Buy_HeroPack(); }},
    {"hero2", Stock::Craft, "$19.99", [] { GM->Buy_HeroPack2(); }},
    {"heroS", Stock::Craft, "$34.99", [] { GM->Buy_HeroPackS(); }},
    {"beginner", Stock::Craft, "$7.99", [] { GM->Buy_BeginnerPack(); }},
    {"apollo", Stock::Craft, "$12.99", [] { GM->Buy_Fighter(7); }},
    {"volcanus", Stock::Craft, "$12.99", [] { GM->Buy_Fighter(6); }},
    {"minerva", Stock::Craft, "$4.99", [] { GM->Buy_Fighter(5); }},
    {"argos", Stock::Craft, "$8.99", [] { GM->Buy_Drone(7); }},
    {"cacus", Stock::Craft, "$8.99", [] { GM->Buy_Drone(6); }},
    {"ladon", Stock::Craft, "$3.99", [] { GM->Buy_Drone(5); }},
    {"special", Stock::Consumable, "$5.99", [] { GM->Buy_Limited1(); }},
    {"premium7", Stock::Consumable, "$2.99", [] { GM->Buy_Premium(7); }},
    {"premium30", Stock::Consumable, "$9.99", [] { GM->Buy_Premium(30); }},
    {"custom1", Stock::Consumable, "$4.99", [] { GM->get<Shop>().Buy_CustomPackage(0); }},
    {"custom2", Stock::Consumable, "$11.99", [] { GM->get<Shop>().Buy_CustomPackage(1); }},
    {"custom3", Stock::Consumable, "$27.99", [] { GM->get<Shop>().Buy_CustomPackage(2); }},
    {"stone1", Stock::Consumable, "$2.99", [] { GM->get<Shop>().Buy_StonePackage(0); }},
    {"stone2", Stock::Consumable, "$9.99", [] { GM->get<Shop>().Buy_StonePackage(1); }},
    {"stone3", Stock::Consumable, "$19.99", [] { GM->get<Shop>().Buy_StonePackage(2); }},
    {"growthPack", Stock::OneTime, "$9.99", [] { GM->get<GrowthPack>().Buy_GrowthPack(); }},
    {"timeDeal", Stock::Consumable, "$4.99", [] { GM->get<Shop>().Buy_TimeDeal(); }},
    {"christmasPack", Stock::Consumable, "$19.99", [] { GM->get<Shop>().Buy_ChristmasPack(); }},
    {"newYearPack", Stock::Consumable, "$9.99", [] { GM->get<Shop>().Buy_NewYearPack(); }},
};
// This catches a missing or surplus row but not two that are swapped, which would give a product
// the price and grant of another.
static_assert(std::size(productTerms) == static_cast<int>(Product::newYearPack) + 1);

const ProductTerms& termsOf(Product product) { return productTerms[static_cast<int>(product)]; }

// The panel goes down whatever the reason, or the player would stay stuck behind it. Only an
// unavailable store opens the connection message; other failures end silently.
void onPurchaseFailed(platform::PurchaseFailure reason) {
    GM->OBJ_LoadingMenu->hide();
    if (reason == platform::PurchaseFailure::Unavailable) GM->Go_ConnectErrorMenu();
}

}  // namespace

void InApp_Store::onStart() {
    using Kind = platform::Product::Kind;
    std::vector<platform::Product> products;
    for (const ProductTerms& terms : productTerms) {
        products.push_back(
            {terms.id(), terms.stock == Stock::Consumable ? Kind::Consumable : Kind::OneTime, terms.price});
    }
    platform::store().initialize(
        std::move(products),
        {.completed = whileAlive(*this, [this](const platform::Product& product) { OnPurchaseComplete(product); }),
         .failed = whileAlive(*this, [](platform::PurchaseFailure reason) { onPurchaseFailed(reason); })});
}

std::string InApp_Store::priceOf(Product product) { return termsOf(product).price; }

void InApp_Store::purchase(Product product, const std::string& title) {
    const ProductTerms& terms = termsOf(product);
    // Tested before the connection, so a player who has not cleared the first stage gets the lock
    // message even when offline.
    if (terms.stock == Stock::Craft && !PackOffers::firstStageCleared()) return GM->Go_LockMessagePopup(1);
    if (!platform::device().internetReachable()) return GM->Go_ConnectErrorMenu();
    // The panel also keeps the selling pop-up open, which some grants look at.
    GM->OBJ_LoadingMenu->show();
    platform::store().purchase(terms.id(), title);
}

void InApp_Store::OnPurchaseComplete(const platform::Product& product) const {
    Prefs::addInt("PayUser", 1);
    GM->OBJ_LoadingMenu->hide();
    // The projection calls id() on each row. An id that matches no row grants nothing, though the
    // purchase is still counted in PayUser and the panel is already closed.
    if (const auto* terms = std::ranges::find(productTerms, product.id, &ProductTerms::id);
        terms != std::end(productTerms))
        terms->grant();
    get<Shop>().showFirstPurchaseIcon();
}
