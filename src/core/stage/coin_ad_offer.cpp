/*
 * Chooses between the small button and the pop-up by a saved count of calls, so the rhythm
 * survives a restart. The sum on offer stays in NUM_minReward for the payout to read.
 */
#include "core/stage/coin_ad_offer.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "frontend/drop_in.h"

void CoinAdOffer::Go_CoinAdPopup() {
    NUM_minReward = advertCoins(GM->NUM_currentLevel);
    NUM_CoinAdCount = Prefs::GetInt("AdCoinCount");
    NUM_CoinAdMaxCount = Prefs::GetInt("AdCoinMaxCount");
    if (NUM_CoinAdMaxCount <= 0) NUM_CoinAdMaxCount = 3;

    // With a maximum of 3, the counts 0, 1 and 2 show the button; the fourth call finds 3, pops up
    // and starts again from 0.
    const bool popsUp = NUM_CoinAdCount >= NUM_CoinAdMaxCount;
    NUM_CoinAdCount = popsUp ? 0 : NUM_CoinAdCount + 1;
    if (popsUp) NUM_CoinAdMaxCount = randomInt(3, 4);
    Prefs::SetInt("AdCoinCount", NUM_CoinAdCount);
    Prefs::SetInt("AdCoinMaxCount", NUM_CoinAdMaxCount);

    OBJ_CoinAdBtn->setActive(!popsUp);
    TXT_adRewardCoinBtn->setNumber(NUM_minReward);
    if (!popsUp) return;

    NUM_minReward += 500;
    TXT_adReward->setNumber(NUM_minReward);
    OBJ_CoinAdFreeBtn->setActive(Prefs::GetInt("Tuto_AdCoin") == 0);
    GM->AS_click->play();
    GM->OK_coinAdPopup = true;
    dropIn(*OBJ_CoinAdPopup, 70, -80);
}
