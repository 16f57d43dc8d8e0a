/*
 * Adds up the open time in Play_Timer and compares it with the tiers to light the badge and unlock
 * the claim buttons. The free and premium rows keep separate counts of claimed tiers, which double
 * as the index of the next one. A claim pays, saves and redraws, then checks the badge again.
 */
#include "daily/time_reward.h"

#include "core/game_mnger.h"
#include "services/admob_ad_manager.h"

void TimeReward::Start_PlayTimer() {
    Num_TimeReward = Prefs::GetInt("TimeReward");
    Num_TimeRewardP = Prefs::GetInt("TimeReward_P");
    start<&TimeReward::Play_Timer>();
}

Routine TimeReward::Play_Timer() {
    constexpr int stride = 5;
    const auto& texts = *GM->LocalMng;
    // The saved time is read once; later passes add to the member, so Reset_TimeReward also takes
    // effect in a running timer.
    for (Num_PlayTime = Prefs::GetInt("PlayTime");;) {
        TXT_playTimer->setText(texts.STR_timeReward +
                               formatText(" <size=16><color=orange>{0}</color></size> ", Num_PlayTime / 60) +
                               texts.STR_ResetTime[4]);
        Check_Alarm();
        co_await realSeconds(stride);
        co_await nextFrame();
        Num_PlayTime += stride;
        // Saved as it grows, as a game that is killed has no quit step.
        Save_PlayTime();
    }
}

void TimeReward::Save_PlayTime() const { Prefs::SetInt("PlayTime", Num_PlayTime); }

int TimeReward::tiersReached() const {
    return static_cast<int>(
        std::ranges::count_if(tiers, [this](const Tier& tier) { return Num_PlayTime >= tier.seconds; }));
}

void TimeReward::drawRow(const Buttons& buttons, const Marks& marks, int claimed) const {
    for (int tier = 0; tier < tierCount; ++tier) {
        // Tiers must be claimed in order: at 700 seconds two are reached, and with one claimed
        // just the button at index 1 is on.
        buttons[tier]->setInteractable(tier == claimed && tier < tiersReached());
        marks[tier]->setActive(tier < claimed);
    }
}

// A badge already lit stays lit here when the reached tiers are claimed; saveClaims hides it,
// which is why finishClaim calls that first.
void TimeReward::Check_Alarm() const {
    const int reached = tiersReached();
    Object& badge = *GM->OBJ_Alarm[Alarm::TimeReward];
    if (reached == 0) {
        badge.hide();
    } else if (reached > Num_TimeReward || (GM->OK_PremiumMember && reached > Num_TimeRewardP)) {
        badge.show();
    }
}

void TimeReward::Get_TimeReward(int reward) {
    givePrize(tiers.at(reward - 1).free);
    Num_TimeReward = reward;
    finishClaim();
}

void TimeReward::Get_TimeRewardP(int reward) {
    // drawRow does not ask about membership, so a non-member's claim ends here, in the shop, with
    // nothing paid or saved.
    if (!GM->OK_PremiumMember) return GM->Go_ShopPremium();
    givePrize(tiers.at(reward - 1).premium);
    Num_TimeRewardP = reward;
    finishClaim();
}

void TimeReward::finishClaim() const {
    saveClaims();
    Check_Alarm();
    get<AdmobAdManager>().HideBanner();
}

void TimeReward::Reset_TimeReward() {
    Num_PlayTime = Num_TimeReward = Num_TimeRewardP = 0;
    Save_PlayTime();
    saveClaims();
}

/// Also redraws the rows, so that a pop-up left open over midnight offers nothing of yesterday's.
void TimeReward::saveClaims() const {
    Prefs::SetInt("TimeReward", Num_TimeReward);
    Prefs::SetInt("TimeReward_P", Num_TimeRewardP);
    Check_TimeReward();
    Check_TimeRewardP();
    GM->OBJ_Alarm[Alarm::TimeReward]->hide();
}
