#pragma once

#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of a product's button.
enum class ProductPart { Price = 1, SoldOut };

/// The special supply station: nine products for medals and six for coins, each sold once until the next restock.
class MedalShop final : public Component {
public:
    /// Positions in BTN_medalProduct. The drones' three follow the planes' in the same order.
    enum MedalProduct {
        EnergyProduct,
        CoinsProduct,
        GemsProduct,
        PlanePiece,
        PlanePieces,
        PlaneKeys,
        DronePiece,
        DronePieces,
        DroneKeys
    };
    static constexpr std::array medalPrices{50, 100, 200, 100, 300, 400, 100, 300, 400};
    /// Three plane pieces, then three drone pieces.
    static constexpr std::array coinPrices{6000, 8000, 10000, 6000, 8000, 10000};
    static constexpr int energyOnSale = 10, coinsOnSale = 5000, gemsOnSale = 20, keysOnSale = 10;
    static constexpr int restockGems = 9;

    /// Each kind has five slots that hold a craft: two are sold for medals, the rest for coins.
    static constexpr int medalSlots = 2, coinSlots = 3;
    template <class T>
    using PerSlot = std::array<T, medalSlots + coinSlots>;

    PerSlot<int> NUM_planePiece{}, NUM_dronePiece{};
    PerSlot<Ref<Image>> IMG_planePiece, IMG_dronePiece;
    std::array<Ref<Button>, medalPrices.size()> BTN_medalProduct;
    std::array<Ref<Button>, coinPrices.size()> BTN_coinProduct;
    Ref<Label> TXT_medalTimer, TXT_resetNeedGem;
    /// Free energy, to which the daily mission leads once.
    Ref<Object> OBJ_FirstBuyMedalBtn;
    Ref<Object> Eff_getMedalShop;

    void Get_Energy();
    void Get_Coins();
    void Get_Gems();
    void Get_PlanePiece(int addPiece);
    void Get_PlaneKey();
    void Get_DronePiece(int addPiece);
    void Get_DroneKey();
    void Get_CoinPlanePiece(int coinProduct);
    void Get_CoinDronePiece(int coinProduct);
    void Get_EnergyFree();

    void MedalShopReset_Gme();
    void MedalShop_Reset();

    void Check_MedalNeed() const;
    void Check_CoinNeed() const;
    /// Shows the time to the next restock for as long as the shop is open.
    Routine MedalTimer();

private:
    void onStart() override;
    /// These take the price and mark the product sold. False when the player cannot pay.
    bool sellForMedals(int product);
    bool sellForCoins(int product);
    void SoldOut_Check() const;
    void SoldOutCoin_Check() const;
    void PieceRandom();
    void stockSlot(CraftKind kind, int slot, int craft);
};
