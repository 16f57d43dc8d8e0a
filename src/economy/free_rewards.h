#pragma once

#include "daily/prize.h"
#include "engine/engine.h"

/// The shop's four daily gifts, each free once and then paid for with adverts, and the badges that point to them.
class FreeRewards : public Component {
public:
    enum Gift { Gems, Coins, PlaneDraw, DroneDraw, GiftCount };
    static constexpr std::array<Prize, GiftCount> giftPrizes{
        {{Prize::Gems, 10}, {Prize::Coins, 4000}, {Prize::PlaneDraws, 1}, {Prize::DroneDraws, 1}}};

    /// Claims a day, the free one included, and the seconds between two that are paid for.
    static constexpr int maxWatchAd_Shop = 4;
    static constexpr int TargetTime_Shop = 300;

    /// Where one gift's count and widgets are kept.
    struct Row {
        const char* keySuffix;
        int& claims;
        Ref<Button>& freeButton;
        Ref<Object>& advertButton;
        Ref<Label>& count;
        Ref<Object>& badge;

        std::string claimsKey() const { return std::string("AdWatched_Free") + keySuffix; }
        std::string lastClaimKey() const { return std::string("Cooltime_Free") + keySuffix; }
    };

    int NUM_AdWatchedGem = 0, NUM_AdWatchedCoin = 0, NUM_AdWatchedSupplyP = 0, NUM_AdWatchedSupplyD = 0;
    Ref<Button> BTN_FreeGems, BTN_FreeCoins, BTN_FreeSupplyP, BTN_FreeSupplyD;
    Ref<Object> OBJ_FreeGemsAdBtn, OBJ_FreeCoinsAdBtn, OBJ_FreeSupplyAdBtnP, OBJ_FreeSupplyAdBtnD;
    Ref<Label> TXT_RemainFreeGems, TXT_RemainFreeCoins, TXT_RemainFreeSupplyP, TXT_RemainFreeSupplyD;
    Ref<Object> OBJ_FreeGemAlarm, OBJ_FreeCoinAlarm, OBJ_FreeSupplyAlarmP, OBJ_FreeSupplyAlarmD;
    /// On the tab bar, on the shop's own tabs, and on those tabs as seen from the medal page. Each has a holder as
    /// parent.
    Ref<Object> OBJ_MainShopAlarm, OBJ_ShopAlarm, OBJ_SupplyAlarm, OBJ_ShopAlarm_medal, OBJ_SupplyAlarm_medal;

    Row row(Gift gift);
    void Start_FreeReward();
    void Check_Alarm() const;

    void Get_FreeGem() { claimFree(Gems); }
    void Get_FreeCoin() { claimFree(Coins); }
    void Get_FreeSupplyPlane() { claimFree(PlaneDraw); }
    void Get_FreeSupplyDrone() { claimFree(DroneDraw); }

    void Get_FreeGemAd() { claim(Gems); }
    void Get_FreeCoinAd() { claim(Coins); }
    void Get_FreeSupplyPlaneAd() { claim(PlaneDraw); }
    void Get_FreeSupplyDroneAd() { claim(DroneDraw); }

protected:
    void stopGiftTimers() { stop<&FreeRewards::Timer_Free>(); }

private:
    void claimFree(Gift gift);
    void claim(Gift gift);
    Routine Timer_Free(Gift gift);
};
