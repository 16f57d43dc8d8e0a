#pragma once

#include "engine/engine.h"

/// The ways into the shop and between its three pages. It opens on the page that was shown last.
class ShopScreens : public virtual Component {
public:
    /// The child of each page that scrolls.
    static constexpr int shopList = 1;

    Ref<Object> OBJ_ShopMenu;
    Ref<Object> OBJ_ShopMenu_Gem, OBJ_ShopMenu_Supply, OBJ_MedalShopMenu;
    Ref<Object> OBJ_ShopSpecial_pack;

    void Go_Shop();
    /// Leaves whatever screen is open for the gem and coin packs.
    void Go_ShopFromPopup();
    void Go_SupplyShopFromPopup();

    void Go_ShopGem() { showShopPage(*OBJ_ShopMenu_Gem); }
    void Go_ShopSupply();
    /// From a mode's menu the back button returns there.
    void Go_MedalShop();
    void Go_MedalShopDailyMission();

    void Go_ShopGrowthPack();

private:
    void showShopPage(const Object& page) const;
    void enterShopFrom(Object& popup);
};
