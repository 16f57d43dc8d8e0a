/*
 * Opens the lobby's reward pop-ups and the random box screen, and decides whether the attendance
 * icon and its badge show. An opening method records what is open, in GM->GS or in a flag of its
 * own, plays the click and then shows its objects. Saved preferences choose which extras appear.
 */
#include "frontend/lobby_popups.h"

#include "core/game_mnger.h"
#include "daily/daily_reward.h"
#include "daily/time_reward.h"
#include "daily/week_attend.h"
#include "economy/random_box.h"
#include "frontend/drop_in.h"
#include "services/admob_ad_manager.h"

void LobbyPopups::Check_WeekAttend() const {
    const int claimed = Prefs::GetInt("weekAttend");
    OBJ_WeekAttendIcon->setActive(claimed <= WeekAttend::days && Prefs::GetInt("playerUnlock4") == 0);
    if (!OBJ_WeekAttendIcon->activeSelf()) return;
    // Starting at 1 makes the first day claimable: with nothing claimed, 1 == 0 + 1 shows the
    // badge. Later, 2 claimed and a count of 3 show it, while 3 and 3 do not.
    if (!Prefs::HasKey("Attend_Continuous")) Prefs::SetInt("Attend_Continuous", 1);
    if (Prefs::GetInt("Attend_Continuous") == claimed + 1) attendanceBadge().show();
}

void LobbyPopups::showBannerUnderPopup() const {
    constexpr int lastStageWithoutBanner = 5;
    // Level 5 still shows no banner; level 6 is the first that does.
    if (GM->NUM_lastClearLevel > lastStageWithoutBanner) get<AdmobAdManager>().ShowBanner();
}

void LobbyPopups::Go_DailyReward2() const {
    GM->OK_DailyRewardMenu = true;
    GM->AS_click->play();
    // The z of -100 puts it in front of siblings at -80, the depth used for the other two reward
    // pop-ups.
    dropIn(*OBJ_DailyRewardMenu, 70, -100);
    get<DailyReward>().OBJ_7AttendRewardIcon->setActive(Prefs::GetInt("playerUnlock4") == 0 ||
                                                        Prefs::GetInt("AttendNum_All") == 7);
    showBannerUnderPopup();
}

void LobbyPopups::Go_WeekAttend() const {
    GM->GS = GameState::WeekAttend;
    GM->AS_click->play();
    dropIn(*OBJ_WeekAttendPopup, 70, -80);
    GM->showBuyButtons(false);
    showBannerUnderPopup();
}

void LobbyPopups::Go_TimeReward() const {
    GM->GS = GameState::TimeReward;
    GM->AS_click->play();
    dropIn(*OBJ_TimeRewardPopup, 70, -80);
    get<TimeReward>().Check_TimeReward();
    get<TimeReward>().Check_TimeRewardP();
    GM->showBuyButtons(false);
    showBannerUnderPopup();
}

void LobbyPopups::Go_RandomBox() const {
    GM->GS = GameState::RandomBoxMenu;
    GM->AS_click->play();
    // This is a screen of its own, not a pop-up: the lobby menu and icon bar make way for it, and
    // the Back button is shown.
    GM->OBJ_LobbyMenu->hide();
    OBJ_RamdomBox->show();
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    GM->OBJ_IconBarMenu->hide();
    Object& freeSpin = get<RandomBox>().OBJ_FreeReward->setActive(Prefs::GetInt("Randombox_free") == 0);
    // Child 0 must carry a Label; its text is set even when the free spin is hidden.
    freeSpin.child(0).get<Label>().setText(GM->LocalMng->STR_Roulette);
}

void LobbyPopups::Go_Roulette() const {
    // Go_RandomBox comes second so that its state and its hiding of the lobby menu are what
    // remain.
    GM->Go_Lobby();
    Go_RandomBox();
}

void LobbyPopups::Go_RandomBoxMission() const {
    // Only this flag marks the pop-up as open; GM->GS is not changed here.
    GM->OK_randomBoxMission = true;
    GM->AS_click->play();
    dropIn(*OBJ_RamdomBoxMission);
}
