#pragma once

#include "core/pending_credits.h"
#include "engine/engine.h"

/// Gems, coins and medals. Every change is saved and shown as it happens. Callers check the balance before they spend.
class Wallet : public virtual Component {
public:
    using GainEffects = std::array<Ref<Object>, 5>;

    int NUM_gem = 0;
    int NUM_coin = 0;
    int NUM_medal = 0;
    PendingCredits pendingCredits;
    /// Set while such a reward is counted up; its screen is judged again when the count ends.
    bool OK_MissionReward = false;
    bool OK_starReward = false;

    Ref<Label> TXT_gem;
    Ref<Label> TXT_coin;
    /// Its parent is the medal counter, which moves to whichever mode menu is open.
    Ref<Label> TXT_medal;
    GainEffects OBJ_EffCoinGet;
    GainEffects OBJ_EffGemGet;

    void loadWallet();

    void GemSpend(int spendGem) { GemEarned(-spendGem); }
    void GemEarned(int earnedGem);
    void CoinSpend(int spendCoin) { CoinEarned(-spendCoin); }
    void CoinEarned(int earnedCoin);
    void MedalSpend(int spendMedal) { MedalEarned(-spendMedal); }
    void MedalEarned(int earnedMedal);

    /// These count the label up and credit the amount when they get there.
    void CoinEarnedCounting(int earnedCoin) { start<&Wallet::GetCoinCount>(earnedCoin); }
    void GemEarnedCounting(int earnedGem) { start<&Wallet::GetGemCount>(earnedGem); }

    /// Runs `credit` after `delay` seconds, or when the game quits if that comes first.
    void creditAfter(float delay, std::function<void()> credit) {
        callAfter(delay, [this, ticket = pendingCredits.owe(std::move(credit))] { pendingCredits.settle(ticket); });
    }

    /// The sound and buzz of one step of a count-up.
    void playCountTick();

private:
    Routine GetCoinCount(int earnedCoin);
    Routine GetGemCount(int earnedGem);
    Routine countUp(Ref<Label> label, GainEffects effects, int from, int amount, PendingCredits::Ticket credit);
    void saveGems() const;
    void recheckBadges();

    /// Gems that are saved already but not yet in NUM_gem.
    int gemsBeingCounted_ = 0;
};
