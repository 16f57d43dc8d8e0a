// The stone packages, the custom packages and the chooser of their pieces.

#include "core/game_mnger.h"
#include "economy/shop.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

constexpr Vec2 packageTile{280, 300};

// The frame shared by the stone and custom menus. Title and hint are passed as references to the
// texts' own label slots, to which bindText ties the new labels.
kit::Popup packageMenu(Object& popups, std::string name, Ref<Label>& title, Ref<Label>& hint,
                       std::function<void()> close) {
    const auto popup = kit::popup(popups, std::move(name), {1340, 1560}).onClose(std::move(close));
    bindText(popup.title().part<Label>(), title);
    bindText(kit::label(popup, "Hint", {0, 610}, {1180, 120}, kit::Caption).part<Label>(), hint);
    return popup;
}

// Rows are 390 high and 410 apart, leaving 20 between them. Each package needs its own entry in
// skins, so a larger packageCount calls for more skins.
kit::Widget packageRow(Object& popup, int package) {
    constexpr std::array skins{BlueCard, VioletCard, GoldCard};
    const auto row = kit::panel(popup, formatText("Package{}", package + 1),
                                {0, -100 - kit::spread(package, Shop::packageCount, 410)}, {1230, 390}, skins[package]);
    // Halfway between the two goods, which the callers place at x -420 and -50.
    kit::icon(row, "icons/plus", {-235, 0}, 64);
    return row;
}

/// Child 0 tells the limit. Once it is hidden the row reads as sold out.
kit::Widget limitedBuyButton(kit::Popup popup, Object& row, Product first, int package) {
    // The text and the button share this spot, and the button, added second, covers the text for
    // as long as it is active.
    const Vec2 at{350, -50};
    followText(kit::label(row, "SoldOut", at, {380, 100}, {58}).part<Label>(), GM->LocalMng->STR_medalShop[2]);
    // Adding the package number works only while the products of a series follow one another in
    // the enum. The name joins the popup's title and a number counted from one, so package 1 is
    // called the title followed by 2.
    const auto button = buyButton(
        row, first + package,
        [popup, package] { return formatText("{} {}", popup.title().part<Label>().text(), package + 1); }, at);
    // Moved to the front of the button's children, because the limit is looked up as child 0.
    kit::label(button, "Limit", {0, 146}, {460, 110}, kit::Small)->setSiblingIndex(0);
    return button;
}

// The loop index picks the row, its contents, its coin picture and its product, so all four must
// keep the same order.
void buildStonePackages(Object& popups, LocalizingMnger& texts, Shop& shop) {
    const auto popup = packageMenu(popups, "StonePackages", texts.TXT_ShopStonePack[2], texts.TXT_ShopStonePack[3],
                                   [&shop] { shop.Close_StonePackageMenu(); });
    shop.OBJ_StonePackageMenu = popup;
    constexpr std::array coinPictures{"icons/coins", "icons/coin_bag", "icons/coin_chest"};
    for (int package = 0; package < Shop::packageCount; ++package) {
        const auto row = packageRow(popup, package);
        goods(row, package == 0 ? "icons/stone" : "icons/stones", Shop::stonePackages[package].stones, {-420, 0},
              packageTile);
        goods(row, coinPictures[package], Shop::stonePackages[package].coins, {-50, 0}, packageTile);
        shop.BTN_BuyStonePackage[package] = limitedBuyButton(popup, row, Product::stone1, package);
    }
}

void buildCustomPackages(Object& popups, LocalizingMnger& texts, Shop& shop) {
    const auto popup = packageMenu(popups, "CustomPackages", texts.TXT_ShopCustom[2], texts.TXT_ShopCustom[3],
                                   [&shop] { shop.Close_CustomPackageMenu(); });
    shop.OBJ_CustomPackageMenu = popup;
    constexpr std::array gemPictures{"icons/gems", "icons/gem_bag", "icons/gem_chest"};
    for (int package = 0; package < Shop::packageCount; ++package) {
        const auto row = packageRow(popup, package);
        goods(row, gemPictures[package], Shop::customPackages[package].gems, {-420, 0}, packageTile);

        // A tap opens the chooser for this package. The index is captured by value, since one
        // chooser serves all the rows and has to be told which one asked.
        const auto choose = goods(row, "icons/piece", Shop::customPackages[package].pieces, {-50, 0}, packageTile)
                                .onClick([&shop, package] { shop.Go_CustomPackageSelect(package); });
        choose->name = "Choose";
        kit::pulse(choose.child(1));
        // Lies over the tile's own picture and starts hidden with an empty icon. The shop gets
        // hold of it through OBJ_SelectedPiece to show the choice.
        const auto chosen = kit::panel(choose, "Chosen", {0, 38}, {256, 200}, kit::Tile).hide();
        kit::icon(chosen, {}, {0, 0}, 180);
        shop.OBJ_SelectedPiece[package] = chosen;
        bindText(kit::tag(choose, "Hint", {0, 154}, {280, 60}).part<Label>(), "economy.shardsToChoose");
        // No piece has been chosen at this point, so the button begins disabled.
        shop.BTN_BuyCustomPackage[package] = limitedBuyButton(popup, row, Product::custom1, package).disabled();
    }
}

// Planes and drones share one range of piece numbers. A plane passes its craft number unchanged,
// while drone 2 passes firstDronePiece + 2, so the plane numbers must stay below firstDronePiece.
void buildPieceChooser(Object& popups, LocalizingMnger& texts, Shop& shop) {
    const auto popup = kit::popup(popups, "PieceChooser", {1320, 1780}).onClose(shop, &Shop::Close_CustomPackageSelect);
    shop.OBJ_CustomPackageSelect = popup;
    bindText(popup.title().part<Label>(), texts.TXT_ShopCustom[2]);
    bindText(kit::label(popup, "Hint", {0, 720}, {1160, 120}, kit::Caption).part<Label>(), texts.TXT_ShopCustom[4]);
    craftGrid(popup, CraftKind::Plane, {0, 270}, [&shop](int craft) { shop.Select_CustomPackagePiece(craft); });
    craftGrid(popup, CraftKind::Drone, {0, -470},
              [&shop](int craft) { shop.Select_CustomPackagePiece(Shop::firstDronePiece + craft); });
}

}  // namespace

// The chooser is built after the custom menu that opens it, so that it lies on top.
void buildPackages(Object& popups, GameMnger& gm) {
    buildStonePackages(popups, *gm.LocalMng, gm.get<Shop>());
    buildCustomPackages(popups, *gm.LocalMng, gm.get<Shop>());
    buildPieceChooser(popups, *gm.LocalMng, gm.get<Shop>());
}

}  // namespace scene::economy
