/*
 * Shows the attendance calendar and pays its days in order. The claimed days are a saved count,
 * weekAttend, while the day reached comes from Attend_Continuous, which is just read here.
 * Together they decide whether the next day's button is on.
 */
#include "daily/week_attend.h"

#include "core/game_mnger.h"
#include "frontend/effects.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"

void WeekAttend::Show_WeekAttend() const {
    const int claimed = std::clamp(Prefs::GetInt("weekAttend"), 0, days);
    const int reached = Prefs::GetInt("Attend_Continuous");
    for (int day = 0; day < claimed; ++day) OBJ_rewardCheck[day]->show();
    // With 3 days claimed, day 4 opens when the reached count is 4; after day 7 there is no button
    // left to set.
    if (claimed < days) BTN_rewardBtn[claimed]->setInteractable(reached == claimed + 1);

    const auto& texts = *GM->LocalMng;
    texts.TXT_weekAttend[2]->setText(
        texts.SRT_etc[8] + formatText(": <size=20><color=orange>{0}</color></size>", reached) + texts.SRT_etc[9]);
}

void WeekAttend::Get_Reward(int Num_day) {
    const Prize prize = prizes.at(Num_day - 1);
    Button& button = *BTN_rewardBtn[Num_day - 1];
    const auto giveCraft = [&](CraftEntry& craft) {
        if (craft.owned()) return false;
        GM->AS_Unlock->play();
        craft.grant();
        playEffectAt(*Eff_rewardGet, button.object());
        return true;
    };

    // This does nothing for craft, which giveCraft grants below unless owned; the day counts as
    // claimed either way.
    givePrize(prize);
    if (prize.kind == Prize::PlaneDraws || prize.kind == Prize::DroneDraws) GM->Close_WeekAttend();
    if (prize.kind == Prize::Drone) giveCraft(GM->droneEntry(prize.amount));
    if (prize.kind == Prize::Plane && giveCraft(GM->planeEntry(prize.amount))) GM->OBJ_WeekAttendIcon->hide();

    button.setInteractable(false);
    OBJ_rewardCheck[Num_day - 1]->show();
    Prefs::SetInt("weekAttend", Num_day);
    GM->attendanceBadge().hide();
}
