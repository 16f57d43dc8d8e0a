/*
 * Keeps the day and the energy meter in step with the device's clock. A start and a resume both go
 * through catchUp(), which credits the time away and restarts DailyTimer(). That loop ticks about
 * once a second until the date changes; then beginNewDay() stores the new date, runs the resets
 * and schedules the next loop. The time of leaving is saved only while OK_energyCharging is set,
 * and Check_EnergyCharging() sets it, so the old time is read before a new one can replace it.
 */
#include <utility>

#include "core/game_mnger.h"
#include "daily/daily_reward.h"
#include "daily/event_manager.h"
#include "daily/quest_manager.h"
#include "daily/time_reward.h"
#include "daily/week_attend.h"
#include "services/admob_ad_manager.h"
#include "services/social_mnger.h"

namespace {

// Goes with each report of an unreadable date here; the text beside it tells which method met it.
constexpr int unreadableDateReport = 2;

bool neverAttended(const std::string& savedDate) { return savedDate.empty() || savedDate == "0"; }

}  // namespace

void DailyReward::Start_DailyCycle() {
    // A missing date is stored as today's, so a first run waits for the next date instead of
    // beginning a new day at once.
    if (!Prefs::HasKey("Attend_Date")) Prefs::SetString("Attend_Date", now().format(dayPattern));
    Num_Day = Prefs::GetInt("AttendNum");
    // A 7, with all slots claimed, stays until the next daily reset; only a number beyond it is
    // put back to 0 here.
    if (Num_Day > lastSlot + 1) {
        Num_Day = 0;
        Prefs::SetInt("AttendNum", 0);
        Reset_AttendReward();
    }
    Check_AttendReward();
    GM->Check_WeekAttend();
    catchUp();
    start<&DailyReward::markLeaving>();
}

void DailyReward::catchUp() {
    sysTime = now();
    OK_ServerTime = true;
    // Must come before Check_EnergyCharging(), which works from leftAt and then lets the saved
    // time be overwritten.
    leftAt = Prefs::GetString("Energy_chargingTime");
    Check_EnergyCharging();
    get<EventManager>().Start_Eevent();
    ReCheckTime();
}

void DailyReward::Check_PauseResume(bool pause) {
    // A resume counts only after a pause, so a resume message that comes by itself changes
    // nothing.
    const bool wasPaused = std::exchange(bPaused, pause);
    if (pause) {
        saveCurrentTime();
        get<TimeReward>().Save_PlayTime();
    } else if (wasPaused) {
        GM->FingerTouch_UnLock();
        catchUp();
        if (GM->playing() && !GM->OK_backLock && !get<AdmobAdManager>().OK_continueAd) {
            GM->OBJ_GameTextMenu->hide();
            GM->Go_PauseMenu();
        }
    }
}

// Clears the flag as it saves, so a quit that follows a pause keeps the earlier time. Paused at
// 10:00 and closed at 10:05, the game has saved 10:00, and those five minutes still recharge
// energy.
void DailyReward::saveCurrentTime() {
    if (std::exchange(OK_energyCharging, false)) Prefs::SetString("Energy_chargingTime", now().format(timePattern));
}

/// A game that is killed has no pause or quit step, so while it runs the time of leaving is kept nearly current. It
/// runs on real time, also in the pause menu; the pause step itself stops it until the resume.
Routine DailyReward::markLeaving() {
    for (;;) {
        if (OK_energyCharging) Prefs::SetString("Energy_chargingTime", now().format(timePattern));
        co_await realSeconds(leavingMarkInterval);
    }
}

bool DailyReward::CheckDateChange() {
    strToday = now().format(dayPattern);
    strLastAttendday = Prefs::GetString("Attend_Date");
    if (neverAttended(strLastAttendday)) return true;
    // Only a later date counts, so a device clock that is set back begins no new day.
    if (const auto last = DateTime::parseExact(strLastAttendday, dayPattern)) return now().date() > *last;

    // Left as it is, the date would stop every day change from now on.
    GM->social->Event_BugReport(unreadableDateReport, "예외발생_DateChange");
    Prefs::SetString("Attend_Date", strToday);
    return false;
}

Routine DailyReward::DailyTimer() {
    SRT_reset = GM->LocalMng->STR_ResetTime[0];
    strLastAttendday = Prefs::GetString("Attend_Date");
    const auto last = DateTime::parseExact(strLastAttendday, dayPattern);
    if (!last && !neverAttended(strLastAttendday)) {
        GM->social->Event_BugReport(unreadableDateReport, "예외발생_DailyTimer1");
    }
    nextDay = last.value_or(now().date()).addDays(1);
    GM->NUM_energy = Prefs::GetInt("energy");
    co_await seconds(0.1F);

    while (!CheckDateChange()) {
        const TimeSpan rest = nextDay - now();
        TXT_RestTimer->format("{0} {1:02}:{2:02}:{3:02}", SRT_reset, rest.hours(), rest.minutes(), rest.seconds());
        tickEnergy();
        co_await realSeconds(1);
        co_await nextFrame();
    }
    beginNewDay();
}

// DailyTimer() calls this on each tick. The label runs from 60 down to 1; the tick after that
// finds 0, adds a point and shows 60 again. A full meter leaves the timer where it stands.
void DailyReward::tickEnergy() {
    if (GM->NUM_energy < GM->NUM_energyMax) {
        if (NUM_energyTimer <= 0) {
            NUM_energyTimer = NUM_energyChargingTime;
            GM->addEnergy(1);
        }
        GM->TXT_energyTime->setNumber(NUM_energyTimer--);
    } else {
        GM->TXT_energyTime->setText("");
    }
    GM->showEnergy();
}

void DailyReward::beginNewDay() {
    if (!neverAttended(strLastAttendday)) {
        const int claimed = Prefs::GetInt("weekAttend");
        Prefs::SetInt("Attend_Continuous", claimed + 1);
        if (claimed <= WeekAttend::days) GM->attendanceBadge().show();
    } else if (!Prefs::HasKey("Attend_Continuous")) {
        Prefs::SetInt("Attend_Continuous", 1);
    }
    // Stored before the timer restarts, or CheckDateChange() would find the same new day again.
    Prefs::SetString("Attend_Date", strToday);
    Num_AttendDay = Prefs::addInt("AttendNum_All", 1);
    GM->social->Event_Attend(Num_AttendDay);

    OnTimePass();
    raidDay_Check();
    get<QuestManager>().Check_QuestAlarm();
    Check_EnergyCharging();
    // One second leaves room for DateResetDelay(), due after 0.1 seconds, before the timer runs
    // again.
    callAfter<&DailyReward::ReCheckTime>(1);
}

void DailyReward::Check_EnergyCharging() {
    OK_energyCharging = true;
    if (leftAt.empty()) return;
    // A time in another format gets a second try. If that fails too, now() stands in for it below
    // and the time away counts as 0.
    auto left = DateTime::parseExact(leftAt, timePattern);
    if (!left) left = DateTime::parse(leftAt);
    if (!left) GM->social->Event_BugReport(unreadableDateReport, "예외발생_EnergyCharging2");

    // An age away counts like a year, which fills any meter and keeps the seconds within an int.
    constexpr double year = TimeSpan::fromDays(365).totalSeconds();
    const int away = static_cast<int>(std::clamp((now() - left.value_or(now())).totalSeconds(), -year, year));
    // Energy above the maximum gives 0 here, which keeps the upper bound of the clamp from falling
    // below its lower one.
    const int missing = std::max(GM->NUM_energyMax - GM->NUM_energy, 0);
    GM->addEnergy(std::clamp(away / NUM_energyChargingTime, 0, missing));
    if (GM->NUM_energy >= GM->NUM_energyMax) return;

    // The seconds left over run the timer on. With 20 on the timer, 90 seconds away give one point
    // and 30 seconds over; 20 - 30 = -10 then becomes 50 with a second point. The return above
    // means that there is room for it.
    NUM_energyTimer -= away >= NUM_energyChargingTime ? away % NUM_energyChargingTime : away;
    if (NUM_energyTimer <= 0) {
        NUM_energyTimer += NUM_energyChargingTime;
        GM->addEnergy(1);
    }
    GM->TXT_energyTime->setNumber(NUM_energyTimer);
}
