/*
 * Runs four gifts, each with one free claim followed by claims for adverts. The saved count of
 * claims decides the state: 0 shows the free button, 1 offers an advert at once, and from 2 on an
 * advert returns after a wait, until maxWatchAd_Shop is reached. row() gathers a gift's counter
 * and widgets so that the same code serves the four. Timer_Free runs from the saved time of the
 * last claim, so a restart does not renew the wait.
 */
#include "economy/free_rewards.h"

#include "core/game_mnger.h"
#include "economy/countdowns.h"
#include "services/score_format.h"

namespace {

// The first claim is the free one and not an advert, so 3 claims show as 2 watched.
void showAdvertsWatched(const FreeRewards::Row& row) {
    row.count->format("{}/{}", row.claims - 1, FreeRewards::maxWatchAd_Shop - 1);
}

void offerAdvert(const FreeRewards::Row& row, bool offered) {
    row.advertButton->get<Button>().setInteractable(offered);
    row.badge->setActive(offered);
}

}  // namespace

// claims refers to the member counter, so writing it through a Row changes the counter itself.
FreeRewards::Row FreeRewards::row(Gift gift) {
    switch (gift) {
        case Gems:
            return {"Gem", NUM_AdWatchedGem, BTN_FreeGems, OBJ_FreeGemsAdBtn, TXT_RemainFreeGems, OBJ_FreeGemAlarm};
        case Coins:
            return {"Coin",           NUM_AdWatchedCoin, BTN_FreeCoins, OBJ_FreeCoinsAdBtn, TXT_RemainFreeCoins,
                    OBJ_FreeCoinAlarm};
        case PlaneDraw:
            return {
                "SupplyP",           NUM_AdWatchedSupplyP, BTN_FreeSupplyP, OBJ_FreeSupplyAdBtnP, TXT_RemainFreeSupplyP,
                OBJ_FreeSupplyAlarmP};
        default:
            return {
                "SupplyD",           NUM_AdWatchedSupplyD, BTN_FreeSupplyD, OBJ_FreeSupplyAdBtnD, TXT_RemainFreeSupplyD,
                OBJ_FreeSupplyAlarmD};
    }
}

void FreeRewards::Start_FreeReward() {
    // A countdown left over from yesterday would write yesterday's count over today's.
    stopGiftTimers();
    for (const Gift gift : {Gems, Coins, PlaneDraw, DroneDraw}) {
        const Row own = row(gift);
        own.claims = Prefs::GetInt(own.claimsKey());
        showAdvertsWatched(own);
        own.freeButton->object().setActive(own.claims == 0);
        offerAdvert(own, own.claims <= 1);
        if (own.claims > 1 && own.claims < maxWatchAd_Shop) start<&FreeRewards::Timer_Free>(gift);
    }
    Check_Alarm();
}

void FreeRewards::claimFree(Gift gift) {
    // A second call changes nothing, as claim() has moved the count past 0.
    if (row(gift).claims != 0) return;
    row(gift).freeButton->object().hide();
    claim(gift);
}

void FreeRewards::claim(Gift gift) {
    givePrize(giftPrizes[gift]);
    const Row own = row(gift);
    own.claims = Prefs::addInt(own.claimsKey(), 1);
    saveStamp(own.lastClaimKey());
    showAdvertsWatched(own);
    // After the free claim the advert is still on offer, so the badges need no change and no wait
    // begins.
    if (own.claims == 1) return;

    offerAdvert(own, false);
    Check_Alarm();
    if (own.claims < maxWatchAd_Shop) start<&FreeRewards::Timer_Free>(gift);
}

Routine FreeRewards::Timer_Free(Gift gift) {
    const Row own = row(gift);
    // With no readable stamp the wait starts now and lasts its full length; if it has already run
    // out, the loop is skipped.
    const DateTime end = readStamp(own.lastClaimKey()).value_or(now()).addSeconds(TargetTime_Shop);
    while (now() < end) {
        own.count->setText(minutesAndSeconds(static_cast<std::int64_t>((end - now()).totalSeconds())));
        co_await seconds(1);
    }
    offerAdvert(own, true);
    showAdvertsWatched(own);
    Check_Alarm();
}

// Reads the badges that offerAdvert sets, so it must run after that. The supply page also lights
// up when the keys of either craft reach baseKey.
void FreeRewards::Check_Alarm() const {
    const bool gemPage = OBJ_FreeGemAlarm->activeSelf() || OBJ_FreeCoinAlarm->activeSelf();
    const bool supplyPage = OBJ_FreeSupplyAlarmP->activeSelf() || OBJ_FreeSupplyAlarmD->activeSelf() ||
                            std::max(Prefs::GetInt("SupplyKey_Plane"), Prefs::GetInt("SupplyKey_Drone")) >= GM->baseKey;
    for (Object* badge : {OBJ_ShopAlarm, OBJ_ShopAlarm_medal}) badge->setActive(gemPage);
    for (Object* badge : {OBJ_SupplyAlarm, OBJ_SupplyAlarm_medal}) badge->setActive(supplyPage);
    OBJ_MainShopAlarm->setActive(gemPage || supplyPage);
}
