/*
 * Shows the attendance slots and pays out the current one. Num_Day is the index of the slot on
 * offer: slots before it are marked claimed, and Check_AttendReward offers it unless today's
 * attendance is already counted. A claim pays first, then marks the slot and saves the next index.
 */
#include "core/game_mnger.h"
#include "daily/calendar_day.h"
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "frontend/effects.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "services/admob_ad_manager.h"
#include "services/social_mnger.h"

void DailyReward::Reset_AttendReward() const {
    for (const auto& slot : OBJ_DaySelect) slot->child(CalendarDayPart::ClaimedMark).hide();
}

void DailyReward::Check_AttendReward() const {
    for (int slot = 0; slot < Num_Day; ++slot) markDayClaimed(*OBJ_DaySelect.at(slot));
    // With Num_Day past lastSlot all slots are claimed and none is offered.
    if (Num_Day < 0 || Num_Day > lastSlot || Prefs::GetInt("Mission_Attend") != 0) return;
    offerDay(*OBJ_DaySelect[Num_Day], *Eff_rewardSelect, Num_Day == lastSlot ? 1.5F : 1);
    slotsBadge->show();
    GM->attendanceBadge().show();
}

void DailyReward::RewardClaim() {
    if (GM->NUM_MissionAttend > 0) return;
    if (Num_Day == lastSlot) {
        giveLastSlot();
    } else {
        givePrize(slotPrizes.at(Num_Day));
    }
    Eff_rewardSelect->hide();
    markDayClaimed(*OBJ_DaySelect[Num_Day]);
    GM->countMission(Mission::Attend, 1);
    // Only the saved index moves on; Num_Day still names the slot just claimed.
    Prefs::SetInt("AttendNum", Num_Day + 1);
    slotsBadge->hide();
    GM->attendanceBadge().hide();
    get<AdmobAdManager>().HideBanner();
}

void DailyReward::giveLastSlot() const {
    GM->GemEarnedCounting(lastSlotGems.amount);
    GM->CoinEarnedCounting(lastSlotCoins.amount);

    // Gems and coins are paid either way. Without the plane, the player gets it, and the drone if
    // that is missing too; with the plane, keys for both kinds take their place.
    if (!GM->planeEntry(attendanceCraft).owned()) {
        GM->AS_Unlock->play();
        GM->planeEntry(attendanceCraft).grant();
        if (!GM->droneEntry(attendanceCraft).owned()) GM->droneEntry(attendanceCraft).grant();
        GM->social->SetAchievement_plane();
        GM->social->SetAchievement_drone();
        playEffectAt(*Eff_rewardGet, *OBJ_DaySelect[lastSlot]);
        return;
    }
    for (const CraftKind kind : craftKinds) GM->addSupplyKeys(kind, lastSlotKeys);
    // The four offsets are 250 apart and centred on 0.
    GM->showReward(RewardKind::Gems, std::to_string(lastSlotGems.amount), -375);
    GM->showReward(RewardKind::Coins, std::to_string(lastSlotCoins.amount), -125);
    GM->showReward(RewardKind::PlaneKeys, std::to_string(lastSlotKeys), 125);
    GM->showReward(RewardKind::DroneKeys, std::to_string(lastSlotKeys), 375);
}
