/*
 * Keeps the three balances in step with their labels and saved values, with spending done as a
 * negative gain. A counted gain is registered as a pending credit before its animation starts, and
 * the balance changes only when countUp settles that credit.
 */
#include "core/wallet.h"

#include <utility>

#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/star_reward.h"
#include "frontend/vibration.h"
#include "hangar/ability_manager.h"

void Wallet::loadWallet() {
    NUM_coin = Prefs::GetInt("coin");
    NUM_gem = Prefs::GetInt("gem");
    NUM_medal = Prefs::GetInt("medal");
    TXT_coin->setNumber(NUM_coin);
    TXT_gem->setNumber(NUM_gem);
    TXT_medal->setNumber(NUM_medal);
}

void Wallet::GemEarned(int earnedGem) {
    NUM_gem += earnedGem;
    TXT_gem->setNumber(NUM_gem);
    saveGems();
    recheckBadges();
}

void Wallet::CoinEarned(int earnedCoin) {
    NUM_coin += earnedCoin;
    TXT_coin->setNumber(NUM_coin);
    Prefs::SetInt("coin", NUM_coin);
    recheckBadges();
}

void Wallet::MedalEarned(int earnedMedal) {
    NUM_medal += earnedMedal;
    TXT_medal->setNumber(NUM_medal);
    Prefs::SetInt("medal", NUM_medal);
}

// Includes gems still being counted, so a purchase during a count-up cannot overwrite them. With
// 100 gems, 40 on the way and 30 spent, it saves 110.
void Wallet::saveGems() const { Prefs::SetInt("gem", NUM_gem + gemsBeingCounted_); }

void Wallet::recheckBadges() {
    if (!GM->OK_stageClear) GM->AlarmCheck_Upgrade();
    get<AbilityManager>().Check_AbliktyAlarm();
}

Routine Wallet::GetCoinCount(int earnedCoin) {
    const auto credit = pendingCredits.owe([this, earnedCoin] { CoinEarned(earnedCoin); });
    return countUp(TXT_coin, OBJ_EffCoinGet, NUM_coin, earnedCoin, credit);
}

Routine Wallet::GetGemCount(int earnedGem) {
    gemsBeingCounted_ += earnedGem;
    saveGems();
    const auto credit = pendingCredits.owe([this, earnedGem] {
        // Taken off first, because GemEarned saves the sum of both and would otherwise count the
        // amount twice.
        gemsBeingCounted_ -= earnedGem;
        GemEarned(earnedGem);
    });
    return countUp(TXT_gem, OBJ_EffGemGet, NUM_gem, earnedGem, credit);
}

void Wallet::playCountTick() {
    GM->AS_getCoin->play();
    Vibration::CreateOneShot(10, 30);
}

Routine Wallet::countUp(Ref<Label> label, GainEffects effects, int from, int amount, PendingCredits::Ticket credit) {
    const int step = std::max(amount / 20, 1);
    // The last step is left to the credit. An amount of 100 shows 5 to 95 in 19 ticks, and
    // settling shows 100; an amount of 1 skips the loop.
    for (int tick = 1; tick * step < amount; ++tick) {
        playCountTick();
        label->setNumber(from + tick * step);
        if (tick % 2 == 1) effects[(tick / 2 + 1) % effects.size()]->reshow();
        co_await seconds(0.06F);
    }
    pendingCredits.settle(credit);

    // Checked after settling, so the screen is judged with the reward already in the balance.
    if (std::exchange(OK_MissionReward, false)) {
        GM->DM->MissionCheck();
    } else if (std::exchange(OK_starReward, false)) {
        get<StarReward>().CheckStarReward();
    }
    co_await seconds(2);
    for (const auto& effect : effects) effect->hide();
}
