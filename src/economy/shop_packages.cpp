// The stone packages and the custom packages, each of which can be bought only so often.

#include "core/game_mnger.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"
#include "hangar/ability_manager.h"
#include "hangar/craft_entry.h"

namespace {

/// In spite of the name, these count the purchases made.
std::string stonesBoughtKey(int package) { return formatText("Stone{0}_Remaining", package + 1); }
// Packages count from 0 and the keys from 1, so package 0 is kept under Custom1_Remaining.
std::string customBoughtKey(int package) { return formatText("Custom{0}_Remaining", package + 1); }

/// False when the package is sold out.
bool showPurchaseLimit(Object& button, const std::string& boughtKey, int limit) {
    const int bought = Prefs::GetInt(boughtKey);
    button.child(0).get<Label>().format("{} {}/{}", GM->LocalMng->STR_ShopCustom, bought, limit);
    // The button disappears when the limit is reached. With a limit of 2, one purchase leaves it
    // in place and the second removes it.
    return button.setActive(bought < limit).activeSelf();
}

void openPackageMenu(Object& menu) {
    GM->AS_click->play();
    GM->OK_CustomPopup = true;
    dropIn(menu);
}

// Splits the single piece number into kind and craft: 29 is plane 29, 30 is drone 0 and 34 is
// drone 4.
std::pair<CraftKind, int> craftOfPiece(int number) {
    return number < Shop::firstDronePiece ? std::pair{CraftKind::Plane, number}
                                          : std::pair{CraftKind::Drone, number - Shop::firstDronePiece};
}

}  // namespace

void Shop::Go_StonePackageMenu() {
    // The counts are brought up to date before the menu drops in.
    Check_StonePackRemaining();
    openPackageMenu(*OBJ_StonePackageMenu);
}

void Shop::Check_StonePackRemaining() const {
    for (int package = 0; package < packageCount; ++package) {
        showPurchaseLimit(BTN_BuyStonePackage[package]->object(), stonesBoughtKey(package), packageLimits[package]);
    }
}

void Shop::Buy_StonePackage(int stone) {
    // Counted before Check_StonePackRemaining, which reads the number back to update the label and
    // to hide a package that is now sold out.
    Prefs::addInt(stonesBoughtKey(stone), 1);
    GM->Get_StonePackPopup(stonePackages[stone].stones, stonePackages[stone].coins);
    Check_StonePackRemaining();
    get<AbilityManager>().Close_AbilityInfo();
    Close_StonePackageMenu();
}

void Shop::Go_CustomPackageMenu() {
    Check_CustomRemaining();
    openPackageMenu(*OBJ_CustomPackageMenu);
}

// Both package menus share the OK_CustomPopup flag, so one method closes either of them, and
// Close_StonePackageMenu simply calls it.
void Shop::Close_CustomPackageMenu() {
    GM->OK_CustomPopup = false;
    OBJ_CustomPackageMenu->hide();
    OBJ_StonePackageMenu->hide();
}

void Shop::Check_CustomRemaining() const {
    for (int package = 0; package < packageCount; ++package) {
        const bool onSale = showPurchaseLimit(BTN_BuyCustomPackage[package]->object(), customBoughtKey(package),
                                              packageLimits[package]);
        // A package that is sold out also loses the way into its chooser.
        OBJ_SelectedPiece[package]->parent()->get<Button>().setInteractable(onSale);
    }
}

void Shop::Go_CustomPackageSelect(int CustomPackage) {
    // Remembered because the chooser serves all packages, and Select_CustomPackagePiece is told
    // the piece but not the package.
    NUM_CustomPackage = CustomPackage;
    GM->OK_CustomSelectPopup = true;
    dropIn(*OBJ_CustomPackageSelect);
}

void Shop::Close_CustomPackageSelect() {
    GM->OK_CustomSelectPopup = false;
    OBJ_CustomPackageSelect->hide();
}

void Shop::Select_CustomPackagePiece(int Num) {
    // Kept per package, so a choice for one package leaves the choices for the others alone.
    NUM_CustomPackagePiece[NUM_CustomPackage] = Num;
    Close_CustomPackageSelect();
    const auto [kind, craft] = craftOfPiece(Num);
    OBJ_SelectedPiece[NUM_CustomPackage]->show().child(0).get<Image>().picture = piecePictures(kind)[craft];
    BTN_BuyCustomPackage[NUM_CustomPackage]->setInteractable(true);
}

void Shop::Buy_CustomPackage(int custom) {
    const auto [gems, pieces] = customPackages[custom];
    // Reads the choice made earlier in the chooser. An untouched entry is 0, which stands for
    // plane 0.
    const auto [kind, craft] = craftOfPiece(NUM_CustomPackagePiece[custom]);
    craftEntry(kind, craft).addPieces(pieces);
    GM->Get_CustomPackagePopup(gems, pieces, craft, kind == CraftKind::Plane ? 1 : 0);

    OBJ_SelectedPiece[custom]->hide();
    // A further purchase needs a new choice, because Select_CustomPackagePiece is what enables
    // this button again.
    BTN_BuyCustomPackage[custom]->setInteractable(false);
    Prefs::addInt(customBoughtKey(custom), 1);
    Check_CustomRemaining();
}
