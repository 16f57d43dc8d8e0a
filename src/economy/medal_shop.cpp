/*
 * Runs a shop whose stock, sold marks and craft slots are kept in Prefs. Every paid purchase
 * passes through sellForMedals or sellForCoins, which take the price, mark the product, refresh
 * the buttons and count the mission; the caller hands over the goods only if they return true. A
 * restock draws new craft for all slots and clears both sold numbers. Buttons are always redrawn
 * from the saved numbers, so those must be written before a check is called.
 */
#include "economy/medal_shop.h"

#include "core/game_mnger.h"
#include "daily/daily_reward.h"
#include "economy/prices.h"

namespace {

constexpr const char* medalsSoldKey = "MedalShop_SoldOut";
constexpr const char* coinsSoldKey = "MedalShopCoin_SoldOut";

/// What is sold out is saved as one decimal number of nine digits, of which the first is product 0's.
constexpr int soldOutWeight(int product) { return product == 8 ? 1 : 10 * soldOutWeight(product + 1); }
// Dividing moves the product's digit to the units place. With 101000000 saved, product 2 gives 101
// and then 1, so it is sold; product 1 gives 10 and then 0, so it is not.
bool soldOut(const char* key, int product) { return Prefs::GetInt(key) / soldOutWeight(product) % 10 != 0; }

// The test keeps a digit at 0 or 1. Adding again and again would in the end carry into the digit
// of the product before it.
void SoldOut_Save(const char* key, int Num) {
    if (!soldOut(key, Num)) Prefs::addInt(key, soldOutWeight(Num));
}

void showSoldOut(const char* key, std::span<const Ref<Button>> buttons) {
    for (int product = 0; product < std::ssize(buttons); ++product) {
        buttons[product]->setInteractable(!soldOut(key, product));
        buttons[product]->object().child(ProductPart::SoldOut).setActive(soldOut(key, product));
    }
}

// Saved slots count from one: the planes' medal slots are MedalShop_planePiece1 and 2, their coin
// slots 3 to 5.
std::string stockKey(CraftKind kind, int slot) {
    return formatText("MedalShop_{}Piece{}", kind == CraftKind::Plane ? "plane" : "drone", slot + 1);
}

Label& priceLabel(const Button& product) { return product.object().child(ProductPart::Price).get<Label>(); }

// Counts only while the mission stands at zero, so later purchases do not add to it.
void completeStationMission() {
    if (GM->NUM_MissionSpecialSupply == 0) GM->countMission(Mission::SpecialSupply, 1);
}

}  // namespace

void MedalShop::onStart() {
    // Looks for the first coin slot's key. Without it the coin slots are drawn at random while the
    // medal slots keep their saved craft. It is read before the loop because stockSlot writes that
    // very key, and the drones' turn would then find it.
    const bool stocked = Prefs::HasKey(stockKey(CraftKind::Plane, medalSlots));
    for (const CraftKind kind : craftKinds) {
        for (int slot = 0; slot < medalSlots + coinSlots; ++slot) {
            const bool saved = stocked || slot < medalSlots;
            // The clamp keeps a saved number within the craft, as stockSlot uses it as an index
            // into the pictures.
            stockSlot(
                kind, slot,
                saved ? std::clamp(Prefs::GetInt(stockKey(kind, slot)), 0, craftCount - 1) : randomIndex(craftCount));
        }
    }
    SoldOut_Check();
    SoldOutCoin_Check();
}

// Sets the craft, its picture and the saved value together, so that what is shown, sold and
// reloaded stays the same.
void MedalShop::stockSlot(CraftKind kind, int slot, int craft) {
    const bool planes = kind == CraftKind::Plane;
    (planes ? NUM_planePiece : NUM_dronePiece)[slot] = craft;
    (planes ? IMG_planePiece : IMG_dronePiece)[slot]->picture = piecePictures(kind)[craft];
    Prefs::SetInt(stockKey(kind, slot), craft);
}

void MedalShop::PieceRandom() {
    // Until then medals buy only pieces of the first four craft.
    constexpr int lastEarlyStage = 30;
    const int forMedals = GM->NUM_lastClearLevel <= lastEarlyStage ? 4 : craftCount;
    for (const CraftKind kind : craftKinds) {
        for (int slot = 0; slot < medalSlots + coinSlots; ++slot)
            stockSlot(kind, slot, randomIndex(slot < medalSlots ? forMedals : craftCount));
    }
}

void MedalShop::SoldOut_Check() const {
    // The coin products use the same nine-digit layout but only its first six digits.
    showSoldOut(medalsSoldKey, BTN_medalProduct);
    Check_MedalNeed();
}

void MedalShop::SoldOutCoin_Check() const {
    showSoldOut(coinsSoldKey, BTN_coinProduct);
    Check_CoinNeed();
}

bool MedalShop::sellForMedals(int product) {
    if (GM->NUM_medal < medalPrices[product]) {
        GM->AS_cancel->play();
        return false;
    }
    GM->MedalSpend(medalPrices[product]);
    SoldOut_Save(medalsSoldKey, product);
    // Comes after the payment and the mark, since it redraws the sold signs and colours the other
    // prices by the medals left.
    SoldOut_Check();
    completeStationMission();
    return true;
}

bool MedalShop::sellForCoins(int product) {
    if (!affordsCoins(coinPrices[product])) return false;
    GM->CoinSpend(coinPrices[product]);
    SoldOut_Save(coinsSoldKey, product);
    SoldOutCoin_Check();
    completeStationMission();
    return true;
}

void MedalShop::Get_Energy() {
    if (sellForMedals(EnergyProduct)) GM->Get_EnergyPopup(energyOnSale);
}

void MedalShop::Get_Coins() {
    if (sellForMedals(CoinsProduct)) GM->Get_CoinPopup(coinsOnSale);
}

void MedalShop::Get_Gems() {
    if (sellForMedals(GemsProduct)) GM->Get_GemPopup(gemsOnSale);
}

void MedalShop::Get_PlanePiece(int addPiece) {
    // The number of pieces also picks the product: 1 means slot 0 at 100 medals, anything else
    // slot 1 at 300.
    const int slot = addPiece == 1 ? 0 : 1;
    if (sellForMedals(PlanePiece + slot)) GM->Get_PlanePiece(NUM_planePiece[slot], addPiece);
}

void MedalShop::Get_DronePiece(int addPiece) {
    const int slot = addPiece == 1 ? 0 : 1;
    if (sellForMedals(DronePiece + slot)) GM->Get_DronePiece(NUM_dronePiece[slot], addPiece);
}

void MedalShop::Get_PlaneKey() {
    if (sellForMedals(PlaneKeys)) GM->Get_KeyPlane(keysOnSale);
}

void MedalShop::Get_DroneKey() {
    if (sellForMedals(DroneKeys)) GM->Get_KeyDrone(keysOnSale);
}

void MedalShop::Get_CoinPlanePiece(int coinProduct) {
    // Products 0 to 2 map to slots 2 to 4, behind the two medal slots.
    if (sellForCoins(coinProduct)) GM->Get_PlanePiece(NUM_planePiece[medalSlots + coinProduct], 1);
}

void MedalShop::Get_CoinDronePiece(int coinProduct) {
    // The drones' coin products are 3 to 5, so coinSlots is taken off: product 4 gives 2 + 4 - 3,
    // slot 3.
    if (sellForCoins(coinProduct)) GM->Get_DronePiece(NUM_dronePiece[medalSlots + coinProduct - coinSlots], 1);
}

void MedalShop::Get_EnergyFree() {
    if (Prefs::GetInt("MedalShop_FirstBuy") != 0) return;
    GM->Get_EnergyPopup(energyOnSale);
    Prefs::SetInt("MedalShop_FirstBuy", 1);
    // The scroll view above the button is enabled again once the free energy is taken.
    OBJ_FirstBuyMedalBtn->hide().findAbove<ScrollView>()->setEnabled(true);
    completeStationMission();
}

void MedalShop::MedalShopReset_Gme() {
    if (!affordsGems(restockGems)) return;
    GM->AS_ShieldOff->play();
    GM->GemSpend(restockGems);
    MedalShop_Reset();
}

// Charges nothing itself; MedalShopReset_Gme takes the gems before calling it. Zero clears every
// product's digit at once.
void MedalShop::MedalShop_Reset() {
    PieceRandom();
    Prefs::SetInt(medalsSoldKey, 0);
    Prefs::SetInt(coinsSoldKey, 0);
    SoldOut_Check();
    SoldOutCoin_Check();
    GM->OBJ_Alarm[Alarm::MedalShop]->show();
}

void MedalShop::Check_MedalNeed() const {
    constexpr std::array rowColours{Color::bytes(130, 0, 100), Color::bytes(0, 70, 0), Color::bytes(0, 50, 100)};
    colourPrice(*TXT_resetNeedGem, restockGems, GM->NUM_gem, Color::bytes(40, 20, 60));
    for (std::size_t product = 0; product < medalPrices.size(); ++product) {
        // Three products share a colour: 0 to 2 take the first, the planes' 3 to 5 the second and
        // the drones' 6 to 8 the third.
        colourPrice(priceLabel(*BTN_medalProduct[product]), medalPrices[product], GM->NUM_medal,
                    rowColours[product / 3]);
    }
}

// All six go by the lowest price.
void MedalShop::Check_CoinNeed() const {
    for (const Button* product : BTN_coinProduct)
        colourPrice(priceLabel(*product), coinPrices.front(), GM->NUM_coin, Color::bytes(100, 70, 0));
}

Routine MedalShop::MedalTimer() {
    constexpr std::array open{GameState::ShopMenu, GameState::MedalShop, GameState::MedalShop_sMission,
                              GameState::MedalShop_Weekly};
    // The routine ends by itself once the game state is none of these four, so it must be started
    // anew when the shop is next opened.
    while (std::ranges::count(open, GM->GS) > 0) {
        TXT_medalTimer->setText(get<DailyReward>().TXT_RestTimer->text());
        co_await seconds(1);
    }
}
