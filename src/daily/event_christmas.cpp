/*
 * Runs a calendar of ten prizes, opened in the order of the claims and not by date, so a missed
 * day only moves the rest back. Two saved values drive it: the number of doors opened, and a flag
 * that today's door is taken. Start_ChristmasAttend() loads the number, Check_AttendReward() draws
 * the doors from both, and Get_Reward() moves both on. Reset_ChristmasAttend() clears the flag for
 * a new day.
 */
#include "daily/event_christmas.h"

#include "core/game_mnger.h"
#include "daily/calendar_day.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"

void Event_Christmas::Start_ChristmasAttend() {
    OBJ_ChristmasStartSkin->show();
    Eff_ChristmasSnow->show();
    object().show();
    Num_ChristmasAttend = std::clamp(Prefs::GetInt("Christmas_AttendReward"), 0, days);
    Check_AttendReward();
}

void Event_Christmas::Check_AttendReward() const {
    // With 3 doors opened, 0 to 2 are marked and door 3 is offered if the flag is 0. At 10 nothing
    // is offered, so the array is not read past its end.
    for (int day = 0; day < Num_ChristmasAttend; ++day) markDayClaimed(*OBJ_RewardBtn[day]);
    const bool claimable = Num_ChristmasAttend < days && Prefs::GetInt("Christmas_Attend") == 0;
    OBJ_ChristmasAlarm->setActive(claimable);
    if (claimable) offerDay(*OBJ_RewardBtn[Num_ChristmasAttend], *Eff_RewardSelect);
}

void Event_Christmas::Go_ChristmasAttend() const {
    GM->OK_ChristmasAttendPopup = true;
    GM->AS_click->play();
    dropIn(*OBJ_ChristmasAttendMenu, 70, -100);
}

void Event_Christmas::Close_ChristmasAttend() const {
    GM->OK_ChristmasAttendPopup = false;
    OBJ_ChristmasAttendMenu->hide();
}

void Event_Christmas::Get_Reward() {
    if (Num_ChristmasAttend >= days) return;
    givePrize(prizes[Num_ChristmasAttend]);
    Eff_RewardSelect->hide();
    // Both values are set before the redraw, which would otherwise offer the next door on the same
    // day.
    Prefs::SetInt("Christmas_AttendReward", ++Num_ChristmasAttend);
    Prefs::SetInt("Christmas_Attend", 1);
    Check_AttendReward();
}

void Event_Christmas::Reset_ChristmasAttend() {
    Prefs::SetInt("Christmas_Attend", 0);
    Start_ChristmasAttend();
}

void Event_Christmas::End_event() const {
    OBJ_ChristmasStartSkin->hide();
    Eff_ChristmasSnow->show();  // winter outlasts the feast
    object().hide();
    OBJ_ChristmasAlarm->hide();
    GM->get<Shop>().OBJ_ChristmasPackage->hide();
}
