/*
 * Checks prices against the balance without taking anything, and passes sales and offers to
 * analytics.
 */
#include "economy/prices.h"

#include "core/game_mnger.h"
#include "services/social_mnger.h"

bool affordsGems(int price) {
    if (GM->NUM_gem < price) GM->reportShortage(Shortage::Gems);
    return GM->NUM_gem >= price;
}

bool affordsCoins(int price) {
    if (GM->NUM_coin < price) GM->reportShortage(Shortage::Coins);
    return GM->NUM_coin >= price;
}

// The enumerator's position is sent, so reordering Sale changes the reports.
void reportSale(Sale sale) { GM->social->Event_inAppDate(static_cast<int>(sale)); }

void reportOfferShown(const std::string& offer) {
    constexpr int offerReport = 7;
    GM->social->Event_BugReport(offerReport, offer);
}
