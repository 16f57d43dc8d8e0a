#pragma once

#include "engine/engine.h"

/// The premium membership and the gift of the VIP edition.
class PremiumMembership : public virtual Component {
public:
    bool OK_PremiumMember = false;
    Ref<Object> OBJ_ShopPremiumMenu;
    Ref<Object> OBJ_VIPIcon;

    void Check_PremiumDay() {}
    void Start_PremiumRealTime() {}
    void Buy_Premium(int /*day*/) {}
    void Stop_PremiumRealTime() {}
    void Go_ShopPremium() {}
};
