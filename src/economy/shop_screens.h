#pragma once

#include "engine/engine.h"

/// The shop tab and the medal shop.
class ShopScreens : public virtual Component {
public:
    Ref<Object> OBJ_ShopMenu;
    Ref<Object> OBJ_ShopMenu_Gem;
    Ref<Object> OBJ_ShopSpecial_pack;
    Ref<Object> OBJ_MedalShopMenu;

    void Go_Shop() {}
    void Go_ShopFromPopup() {}
    void Go_SupplyShopFromPopup() {}
    void Go_MedalShop() {}
    void Go_ShopSupply() {}
    void Go_MedalShopDailyMission() {}
};
