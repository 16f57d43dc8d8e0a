#pragma once

#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of OBJ_firstBuyIcon that show when the reward can be claimed.
enum class FirstBuyIconPart { Glow = 0, Badge = 2 };
/// Children of OBJ_firstBuyReward.
enum class FirstBuyPart { Claim = 1, BeforePurchase, Standard, Title, Vip };

/// The shop's packages, the two deals that run against the clock, and the reward for a first purchase.
class Shop final : public Component {
public:
    static constexpr int packageCount = 3;
    template <class T>
    using PerPackage = std::array<T, packageCount>;

    struct StonePackage {
        int stones, coins;
    };
    struct CustomPackage {
        int gems, pieces;
    };
    static constexpr PerPackage<StonePackage> stonePackages{{{10, 10000}, {35, 50000}, {80, 200000}}};
    static constexpr PerPackage<CustomPackage> customPackages{{{300, 50}, {800, 100}, {2000, 200}}};
    /// How often each can be bought, stone and custom alike.
    static constexpr PerPackage<int> packageLimits{3, 2, 1};
    /// A custom package names its pieces by one number: a plane's own, or a drone's plus this.
    static constexpr int firstDronePiece = 30;

    /// The third item is stones, or in the New Year pack medals.
    struct Hamper {
        int gems, coins, extra;
    };
    static constexpr Hamper christmasPack{1800, 200000, 10}, newYearPack{800, 100000, 2000};
    struct Gift {
        int gems, coins, energy, keys, stones;
    };
    static constexpr Gift firstPurchaseGift{.gems = 200, .coins = 50000, .energy = 200, .keys = 10, .stones = 5};
    static constexpr int timeDealGems = 1000;

    Ref<Object> OBJ_firstBuyIcon, OBJ_firstBuyReward;
    Ref<Object> OBJ_StonePackageShopMenu, OBJ_StonePackageMenu, OBJ_CustomPackageMenu, OBJ_CustomPackageSelect;
    /// Child 0 of each tells how many have been bought.
    PerPackage<Ref<Button>> BTN_BuyStonePackage, BTN_BuyCustomPackage;
    /// The parent of each opens the chooser; child 0 is the picture of the pieces.
    PerPackage<Ref<Object>> OBJ_SelectedPiece;
    /// The package for which the chooser is open.
    int NUM_CustomPackage = 0;
    PerPackage<int> NUM_CustomPackagePiece{};

    Ref<Object> OBJ_TimedealMenu, OBJ_TimedealIcon;
    Ref<Label> Txt_TimedealTimer, Txt_TimedealIconTimer;
    Ref<Object> OBJ_PremiumEndMenu, OBJ_PremiumSaleMenu, OBJ_PremiumSaleIcon;
    Ref<Label> Txt_PremiumSaleTimer;
    /// Set for the one check of the membership that is made when the game starts.
    bool OK_CheckedPremium = false;
    Ref<Object> OBJ_ChristmasPackage, OBJ_NewYearPackage;

    // Packages (shop_packages.cpp).
    void Go_StonePackageMenu();
    void Close_StonePackageMenu() { Close_CustomPackageMenu(); }
    void Buy_StonePackage(int stone);
    void Go_CustomPackageMenu();
    void Close_CustomPackageMenu();
    void Go_CustomPackageSelect(int CustomPackage);
    void Close_CustomPackageSelect();
    void Select_CustomPackagePiece(int Num);
    void Buy_CustomPackage(int custom);
    void Check_CustomRemaining() const;

    // Deals (shop_deals.cpp). The time deal is offered once, when the player first runs short.
    void Start_TimeDeal();
    void Go_TimeDeal();
    void Close_TimeDeal();
    void Buy_TimeDeal();
    /// Takes up the countdown of whichever deal is running. They stop during a stage.
    void Check_TimeDeal();
    void Start_PremiumTimeDeal() { restart<&Shop::Check_PremiumSaleTimer>(); }
    void Stop_PremiumTimeDeal() { stop<&Shop::Check_PremiumSaleTimer>(); }

    // Gifts (shop_gifts.cpp).
    void Buy_ChristmasPack();
    void Buy_NewYearPack();
    void showFirstPurchaseIcon() const;
    void Go_FirstBuyReward();
    void Get_FirstBuyReward();
    void Go_ShopMenu();

private:
    void onStart() override;
    void Check_StonePackRemaining() const;
    Routine Check_TimeDealTimer();
    Routine Check_PremiumSaleTimer();
    static void Get_FirstBuyRewardPopup();
};
