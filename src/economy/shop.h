#pragma once

#include "engine/engine.h"

/// The shop's packages, the time deal and the first-purchase reward.
class Shop final : public Component {
public:
    bool OK_CheckedPremium = false;
    Ref<Object> OBJ_firstBuyReward;

    void Start_TimeDeal() {}
    void Check_TimeDeal() {}
    void Close_TimeDeal() {}
    void Close_CustomPackageSelect() {}
    void Close_CustomPackageMenu() {}
    void Go_StonePackageMenu() {}
    Ref<Object> OBJ_ChristmasPackage;
    Ref<Object> OBJ_NewYearPackage;
};
