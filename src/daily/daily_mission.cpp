/*
 * Tracks the daily missions and the point chests they fill. MissionDoneCheck loads the saved state
 * into the fields; after that, claims change fields and saved values together and redraw. Missions
 * and chests each keep their own count of claimable rewards, and the tab's badge shows while the
 * sum of the two is above zero.
 */
#include "daily/daily_mission.h"

#include "core/game_mnger.h"
#include "daily/daily_texts.h"

void MissionCounters::countMission(Mission mission, int amount) {
    const MissionTerms& terms = missionTerms[static_cast<int>(mission)];
    Prefs::SetInt(terms.counterKey(), this->*terms.counter += amount);
    GM->DM->MissionCheck();
}

void DailyMission::MissionDoneCheck() {
    // Points are not loaded but summed again from the claimed missions, so the two cannot drift
    // apart.
    Num_missionPoint = 0;
    for (int row = 0; row < missionCount; ++row) {
        const MissionTerms& terms = missionTerms[row];
        GM->*terms.counter = Prefs::GetInt(terms.counterKey());
        GM->NUM_MissionDone[row] = Prefs::GetInt(terms.claimedKey());
        if (GM->NUM_MissionDone[row] > 0) Num_missionPoint += terms.points;
    }
    // One decimal digit for each chest, the first chest foremost.
    int digits = Prefs::GetInt("MissionPoint_Reward");
    // Read from the last digit backwards: a record ending in 01 means the last chest is claimed
    // and the one before it is not.
    for (int chest = chestCount - 1; chest >= 0; --chest, digits /= 10) NUM_MissionPointDone[chest] = digits % 10;

    Check_DailyPointReward();
    MissionCheck();
}

void DailyMission::MissionCheck() {
    NUM_MissionAlarm = 0;
    for (int row = 0; row < missionCount; ++row) NUM_MissionAlarm += drawMission(row) ? 1 : 0;
    refreshBadge();
    drawAdvertBox();
}

bool DailyMission::drawMission(int row) {
    const MissionTerms& terms = missionTerms[row];
    const auto& texts = *GM->LocalMng;
    const bool claimed = GM->NUM_MissionDone[row] > 0;
    // A claimed mission counts as full whatever its counter says. The clamp turns 7 of 5 into 5,
    // which lets the next line test for equality.
    const int progress = claimed ? terms.goal : std::clamp(GM->*terms.counter, 0, terms.goal);
    const bool reached = progress == terms.goal;

    Slider& slider = *GM->slider_DailyMissoin[row];
    slider.setMaxValue(static_cast<float>(terms.goal));
    slider.setValue(static_cast<float>(progress));
    texts.TXT_dailyMissionList[row]->setText(texts.STR_dailyMissionList[row] +
                                             (claimed ? "" : formatText(" ({0}/{1})", progress, terms.goal)));
    texts.TXT_dailyMissionClaimBtn[row]->setText(texts.STR_dailyMission[claimed ? DailyText::Done : DailyText::Claim]);
    // Also when it is not reached: yesterday's unclaimed mission must not stay claimable.
    GM->BTN_MissionClaim[row]->setInteractable(reached && !claimed);
    GM->OBJ_MissionGo[row]->setActive(!reached);
    // Claimable rows move to the front and claimed ones towards the end; a row not yet reached
    // keeps its place.
    if (reached) slider.object().parent()->setSiblingIndex(claimed ? missionCount : 0);
    return reached && !claimed;
}

void DailyMission::Check_DailyPointReward() {
    slider_DailyMissoinPoint->setValue(static_cast<float>(Num_missionPoint));
    Txt_DailyMissoinPoint->format("{0}P", Num_missionPoint);
    NUM_MissionPointAlarm = 0;
    for (int chest = 0; chest < chestCount; ++chest) {
        const bool claimed = NUM_MissionPointDone[chest] > 0;
        // Points are compared, not spent, so one total can make several chests ready at once.
        const bool ready = !claimed && Num_missionPoint >= chests[chest].points;
        Button& button = *Btn_DailyPointReward[chest];
        button.setInteractable(ready);
        button.object().child(ChestPart::Ready).setActive(ready);
        button.object().child(ChestPart::Claimed).setActive(claimed);
        if (ready) ++NUM_MissionPointAlarm;
    }
    refreshBadge();
}

void DailyMission::refreshBadge() const {
    GM->OBJ_Alarm[Alarm::MissionsTab]->setActive(NUM_MissionAlarm + NUM_MissionPointAlarm > 0);
}

void DailyMission::Get_DailyMissionReward(int mission) {
    // Missions are numbered from 1 here and rows from 0, so mission 3 is row 2.
    const MissionTerms& terms = missionTerms.at(mission - 1);
    Get_DailyMissionPoint(mission - 1, terms.points);
    Prefs::SetInt(terms.claimedKey(), 1);
}

void DailyMission::Get_DailyMissionPoint(int NumMission, int mp) {
    Num_missionPoint += mp;
    Check_DailyPointReward();
    // Has to be set before MissionCheck, which would otherwise draw the row as claimable and count
    // it for the badge.
    GM->NUM_MissionDone[NumMission] = 1;
    GM->Get_DailyMissionPointPopup(mp);
    MissionCheck();
}

void DailyMission::Get_DailyPointReward(int reward) {
    givePrize(chests.at(reward - 1).prize);
    NUM_MissionPointDone[reward - 1] = 1;
    Check_DailyPointReward();
    int digits = 0;
    // Builds the record that MissionDoneCheck takes apart: flags 1, 0, 1 grow through 1 and 10 to
    // 101.
    for (const int claimed : NUM_MissionPointDone) digits = digits * 10 + claimed;
    Prefs::SetInt("MissionPoint_Reward", digits);
}

void DailyMission::MissionReset() {
    for (const MissionTerms& terms : missionTerms) {
        Prefs::SetInt(terms.counterKey(), 0);
        Prefs::SetInt(terms.claimedKey(), 0);
    }
    Prefs::SetInt("MissionPoint_Reward", 0);
    // Reloading the zeros just saved resets the fields, the points and the drawing in one go.
    MissionDoneCheck();
}

void DailyMission::ClaimButtonCheck() {
    // Makes the wallet call MissionCheck when its count-up ends, which gives the buttons switched
    // off below their proper state again. Row 0 is left as it is.
    GM->OK_MissionReward = true;
    for (int row = 1; row < missionCount; ++row) GM->BTN_MissionClaim[row]->setInteractable(false);
}

void DailyMission::Go_UpgradePlane() {
    // Set before the hangar opens. The same flag later decides whether the piece shortcut on the
    // map searches for a plane or a drone.
    GM->OK_dronMenu = false;
    GM->Go_UpgradeMunu();
}

void DailyMission::Go_UpgradeDrone() {
    GM->OK_dronMenu = true;
    GM->Go_UpgradeMunu();
}
