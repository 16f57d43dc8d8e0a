/*
 * Fills the shop page on which medals and coins are spent. buildMedalPage lays out the restock
 * timer and button, then one shelf for each currency, and both shelves draw their goods through
 * productCard. Widgets that change later are stored in MedalShop's members, and clicks run that
 * object's methods, so it must outlive the page. The shelf builders read their texts through the
 * global GM, which therefore has to be set before the page is built.
 */
#include "core/game_mnger.h"
#include "economy/medal_shop.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

/// The pieces in the larger of the two piece products.
constexpr int pieceBundle = 5;
// Both grids step by this size plus 18, which leaves a gap of 18 between neighbouring cards.
constexpr Vec2 productSize{448, 420};

struct Stall {
    kit::Skin card;
    kit::ButtonStyle plate;
};

/// A product's button. Child 0 is its face, which has the picture as child 1; the rest follow ProductPart.
kit::Widget productCard(Object& parent, std::string name, Vec2 at, Stall stall, Picture picture, int amount,
                        Picture currency, int price) {
    const auto card = kit::panel(parent, std::move(name), at, productSize, stall.card);
    // A disabled card keeps its colours, because the darkening comes from the SoldOut cover made
    // below.
    card->add<Button>().greyWhenDisabled = false;
    // The face must be made first to be child 0, and the glow before the picture so that the
    // picture becomes child 1. productPicture finds the image by these two positions.
    const auto face = kit::group(card, "Face");
    kit::glow(face, {0, 60}, 380, Color::white.withAlpha(0.3F));
    kit::icon(face, picture, {0, 62}, 230);
    kit::label(face, "Amount", {60, -34}, {260, 76}, {62}).right().text(formatText("X{}", amount));
    const auto plate = kit::panel(face, "Plate", {0, -134}, {390, 110}, stall.plate.skin);
    // A price below 1000 is moved 20 to the right: 950 sits at x 20, 1000 at x 0. The amount hangs
    // on the card and not on the face, so that it can be reached as ProductPart::Price.
    const auto cost = kit::amount(card, "Price", currency, {price < 1000 ? 20 : 0, -127}, {250, 72});
    kit::dimmable(cost.text(std::to_string(price)));
    kit::backPrice(kit::panel(plate, "Backing", {0, 6}, {340, 72}, kit::Plate), cost.part<Label>(), stall.plate);

    // Made after the face and the price so that it covers both, and hidden to begin with.
    const auto soldOut =
        kit::panel(card, "SoldOut", {0, 0}, productSize, kit::Plate).tint(kit::colors::night.withAlpha(0.72F)).hide();
    followText(kit::tag(soldOut, "Stamp", {0, 20}, {370, 100}).turned(12).part<Label>(),
               GM->LocalMng->STR_medalShop[2]);
    return card;
}

Image& productPicture(kit::Widget card) { return card.child(0).child(1).part<Image>(); }

// The card's index picks its look, its price and its stall alike, so looks must hold an entry for
// each medal price, in the same order. Dividing by three gives each row one stall: products 0 to 2
// are violet, 3 to 5 green and 6 to 8 blue.
void addMedalProducts(Object& page, MedalShop& shop) {
    struct Look {
        Picture picture;
        int amount;
        std::function<void()> buy;
        // Set for goods that have no fixed picture. The card's image is stored through it, which
        // lets the shop reach the picture afterwards; null leaves the picture as built.
        Ref<Image>* stocked = nullptr;
    };
    const Look looks[] = {
        {"icons/energy_pack", MedalShop::energyOnSale, [&shop] { shop.Get_Energy(); }},
        {"icons/coins", MedalShop::coinsOnSale, [&shop] { shop.Get_Coins(); }},
        {"icons/gems", MedalShop::gemsOnSale, [&shop] { shop.Get_Gems(); }},
        {{}, 1, [&shop] { shop.Get_PlanePiece(1); }, &shop.IMG_planePiece[0]},
        {{}, pieceBundle, [&shop] { shop.Get_PlanePiece(pieceBundle); }, &shop.IMG_planePiece[1]},
        {"icons/key_plane", MedalShop::keysOnSale, [&shop] { shop.Get_PlaneKey(); }},
        {{}, 1, [&shop] { shop.Get_DronePiece(1); }, &shop.IMG_dronePiece[0]},
        {{}, pieceBundle, [&shop] { shop.Get_DronePiece(pieceBundle); }, &shop.IMG_dronePiece[1]},
        {"icons/key_drone", MedalShop::keysOnSale, [&shop] { shop.Get_DroneKey(); }},
    };
    constexpr Stall stalls[] = {{VioletCard, kit::Premium}, {GreenCard, kit::Confirm}, {BlueCard, kit::Secondary}};

    const kit::Grid grid{.count = MedalShop::medalPrices.size(), .columns = 3, .pitch = productSize + 18.F};
    const auto products = shelf(page, "ForMedals", grid.size().y, &GM->LocalMng->TXT_medalShop[0]);
    for (int product = 0; product < grid.count; ++product) {
        const Look& look = looks[product];
        const auto card =
            productCard(products, formatText("Product{}", product + 1), grid[product], stalls[product / 3],
                        look.picture, look.amount, "icons/medal", MedalShop::medalPrices[product]);
        shop.BTN_medalProduct[product] = card.onClick(look.buy);
        if (look.stocked) *look.stocked = productPicture(card);
    }

    // Takes the same grid cell as the paid energy card and is added later, so it covers that card
    // whenever it is shown.
    const auto gift = productCard(products, "FreeEnergy", grid[MedalShop::EnergyProduct], {GoldCard, kit::Primary},
                                  "icons/energy_pack", MedalShop::energyOnSale, "icons/gift", 0);
    // Replaces the "0" that productCard wrote for a price of nothing.
    bindText(gift.child(ProductPart::Price).part<Label>(), GM->LocalMng->TXT_premium[11]);
    kit::claimableMark(gift).show();
    shop.OBJ_FirstBuyMedalBtn = gift.hide().onClick(shop, &MedalShop::Get_EnergyFree);
}

// Planes fill the first coinSlots products and drones the rest, one row each because the grid has
// coinSlots columns. The buy methods receive the index over both rows, while the pictures use the
// place within the row, moved past the medal shelf's by medalSlots. If coinSlots were 3, product 4
// would be a drone stored at medalSlots + 1.
void addCoinProducts(Object& page, MedalShop& shop) {
    const kit::Grid grid{
        .count = MedalShop::coinPrices.size(), .columns = MedalShop::coinSlots, .pitch = productSize + 18.F};
    bindText(kit::heading(shelf(page, "CoinHeading", 70), "Heading", {0, 0}, shelfWidth).part<Label>(),
             "economy.coinShelf");
    const auto products = shelf(page, "ForCoins", grid.size().y);
    for (int product = 0; product < grid.count; ++product) {
        const bool plane = product < MedalShop::coinSlots;
        const auto card = productCard(products, formatText("Product{}", product + 1), grid[product],
                                      {GoldCard, kit::Primary}, {}, 1, "icons/coin", MedalShop::coinPrices[product]);
        shop.BTN_coinProduct[product] = card.onClick(
            [&shop, plane, product] { plane ? shop.Get_CoinPlanePiece(product) : shop.Get_CoinDronePiece(product); });
        (plane ? shop.IMG_planePiece : shop.IMG_dronePiece)[MedalShop::medalSlots + product % MedalShop::coinSlots] =
            productPicture(card);
    }
}

}  // namespace

// OBJ_ShopGemResult must exist before this runs, since the burst at the end is attached to it and
// not to the page.
void buildMedalPage(Object& shop, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& medalShop = gm.get<MedalShop>();
    const auto page = shopPage(shop, "MedalPage", 840);
    gm.OBJ_MedalShopMenu = page;

    // The medal counter joins these in the top left corner.
    bindText(kit::label(page, "Restock", {-110, 972}, {740, 60}, {42, kit::colors::sky}).part<Label>(),
             texts.TXT_medalShop[2]);
    medalShop.TXT_medalTimer = timerPill(page, {-110, 896}, 640);
    const auto restock = kit::priceButton(page, "Refresh", {490, 928}, {400, 166}, kit::Premium, "icons/gem")
                             .onClick(medalShop, &MedalShop::MedalShopReset_Gme);
    bindText(restock.part<Label>(), texts.TXT_medalShop[6]);
    medalShop.TXT_resetNeedGem = restock.child(1).text(std::to_string(MedalShop::restockGems));

    addMedalProducts(page, medalShop);
    addCoinProducts(page, medalShop);
    medalShop.Eff_getMedalShop = kit::burst(*gm.OBJ_ShopGemResult, "Shower", {0, 0}, 420, kit::colors::violet).show();
}

}  // namespace scene::economy
