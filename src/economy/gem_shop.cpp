/*
 * Doubles the first purchase of a gem pack, counted per pack in Prefs, and sells coins for gems.
 */
#include "economy/gem_shop.h"

#include "core/game_mnger.h"
#include "economy/prices.h"
#include "hangar/ability_manager.h"

void GemShop::Buy_Gem(int gem) {
    const auto pack = std::ranges::find(gemPacks, gem) - gemPacks.begin();
    // The sixth pack and unlisted amounts fail the first test, so they aren't counted; 260 counts
    // under Buy_Gem2.
    if (pack < doubledGemPacks && Prefs::addInt(formatText("Buy_Gem{0}", pack + 1), 1) == 1) {
        gem *= 2;
        GM->LocalMng->TXT_shopGem[pack]->object().parent()->hide();
    }
    GM->Get_GemPopup(gem);
    reportSale(Sale::Gems);
}

void GemShop::Buy_Coins(int coins) {
    if (!affordsGems(coinPackPrice(coins))) return;
    GM->GemSpend(coinPackPrice(coins));
    GM->Get_CoinPopup(coins);
    GM->get<AbilityManager>().Check_AbliktyAlarm();
}
