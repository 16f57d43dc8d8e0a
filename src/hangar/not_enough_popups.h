#pragma once

#include "engine/engine.h"

/// The pop-ups that say what the player is short of.
class NotEnoughPopups : public virtual Component {
public:
    Ref<Object> OBJ_ShopMenuPopup;
    Ref<Object> OBJ_SupplyShopMenuPopup;

    void Go_ShopPopup() {}
};
