#pragma once

#include "engine/engine.h"

/// The premium membership, the sale that follows its end, and the gift of the VIP edition.
class PremiumMembership : public virtual Component {
public:
    /// What comes with thirty days.
    static constexpr int premiumBonusGems = 500;
    /// The child of OBJ_PremiumOn that tells the time left.
    static constexpr int memberTimeLabel = 1;
    /// The positions in TXT_premium of the two products' names.
    static constexpr int weekLabel = 7, monthLabel = 8;

    bool OK_PremiumMember = false;
    /// There is no daily gift on the day on which the membership ends.
    bool OK_PremiumLastDay = false;
    DateTime premiumDay;

    Ref<Object> OBJ_ShopPremiumMenu, OBJ_PremiumOn, OBJ_VIPIcon;
    /// Child 0 of its parent, the lobby's icon, counts down the membership or the sale.
    Ref<Object> Eff_PremiumIcon;
    Ref<Object> OBJ_EnergyBtn;
    /// These cover the energy cost on the start buttons.
    Ref<Object> OBJ_StartBtnFreeEnergy, OBJ_StartBtnFreeEnergyMode, OBJ_StartBtnFreeEnergyRaid,
        OBJ_StartBtnFreeEnergyChall, OBJ_StartBtnFreeEnergyWeekly;

    Label& premiumTimeLabel() const { return Eff_PremiumIcon->parent()->child(0).get<Label>(); }

    void Check_PremiumDay();
    void Buy_Premium(int day);
    void Go_ShopPremium();
    void Close_PremiumEnd();
    void PremiumSale_Off() const;
    void VIP_PremiumReward();

    void Start_PremiumRealTime();
    /// Also switches the benefits off, until the next Check_PremiumDay().
    void Stop_PremiumRealTime();

private:
    void setMember(bool member);
    void extendMembership(int days);
    void celebratePurchase(int days);
    bool dailyGiftWaits() const;
    void Premium_Timeover();
    void Go_PremiumEnd();
    void PremiumSale_On() const;
    void showSale(bool running) const;
    static void PremiumReward_Dealy();
    Routine Check_PremiumRealTime();
};
