// The day clock's share of the raid: its period of three days.

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "daily/daily_reward.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/raid/raid_mnger.h"
#include "platform/clients.h"
#include "services/social_mnger.h"

namespace {

constexpr const char* raidStartKey = "Raid_Cooltime";

// Reads the date strictly, then loosely; an unreadable one is reported and replaced by today in
// Prefs. Callers must deal with an empty key first, or it would be taken for an unreadable date. A
// start on the 10th gives an end on the 13th, three days later.
DateTime raidPeriodEnd(const std::string& firstDay) {
    constexpr int unreadableDate = 2;
    auto start = DateTime::parseExact(firstDay, DailyReward::dayPattern);
    if (!start) start = DateTime::parse(firstDay);
    if (!start) {
        // Left as it is, the date would keep the period from ever ending.
        GM->social->Event_BugReport(unreadableDate, "예외발생_ raidDay");
        start = now().date();
        Prefs::SetString(raidStartKey, start->format(DailyReward::dayPattern));
    }
    return start->addDays(RaidMnger::periodDays);
}

}  // namespace

void DailyReward::raidDay_Check() const {
    if (OK_ServerTime && RaidMnger::unlocked() && platform::device().internetReachable()) raidDay_Check2();
}

// Announces that the period is over but starts no new one; that is left to the countdown in the
// raid menu.
void DailyReward::raidDay_Check2() const {
    const std::string firstDay = Prefs::GetString(raidStartKey);
    // Without a saved day today stands in, so the end lies ahead and nothing is announced.
    if (raidPeriodEnd(firstDay.empty() ? sysTime.format(dayPattern) : firstDay) > now()) return;
    GM->OBJ_Alarm[Alarm::Raid]->show();
    RaidMnger::showIconOpen(true);
}

void DailyReward::RaidDealyTimer_start() {
    if (OK_ServerTime) restart<&DailyReward::DealyTimer_raid>();
}

Routine DailyReward::DealyTimer_raid() {
    auto& raid = get<RaidMnger>();
    // The first period begins here, when no start day is saved yet.
    if (Prefs::GetString(raidStartKey).empty()) Prefs::SetString(raidStartKey, sysTime.format(dayPattern));
    nextDay_raid = raidPeriodEnd(Prefs::GetString(raidStartKey));
    raid.bossTimeSlider->setMaxValue(RaidMnger::periodSeconds);
    SRT_reset = GM->LocalMng->STR_ResetTime[0];

    while (GM->GS == GameState::RaidMenu) {
        // Days are folded into hours, so 2 days and 5 hours show as 53. On the last pass the rest
        // can be negative, and std::abs keeps minus signs off the minutes and seconds.
        const TimeSpan rest = nextDay_raid - now();
        raid.TXT_timer->format("<b><size=70>{0}</size></b> {1:02}:{2:02}:{3:02}", SRT_reset,
                               rest.days() * 24 + rest.hours(), std::abs(rest.minutes()), std::abs(rest.seconds()));
        raid.bossTimeSlider->setValue(RaidMnger::periodSeconds - static_cast<float>(rest.totalSeconds()));
        if (rest <= TimeSpan{}) co_return endRaidPeriod();
        co_await realSeconds(1);
    }
}

/// Until a new period really begins the slider stays full, for a kill takes its time bonus from it.
void DailyReward::endRaidPeriod() {
    auto& raid = get<RaidMnger>();
    // Both early exits leave the start day as it is, so the next countdown finds the same period
    // over and tries again.
    if (sysTime.year() <= 2000) return raid.TXT_timer->setText("");
    if (!platform::device().internetReachable()) return raid.TXT_timer->setText("not connected");
    raid.bossTimeSlider->setValue(0);
    raid.TXT_timer->setText(GM->LocalMng->STR_raid[1]);
    // The new day must be saved before the countdown restarts, which reads it to work out the next
    // end.
    Prefs::SetString(raidStartKey, now().format(dayPattern));
    raid.Raid_Reset();
    callAfter<&DailyReward::RaidDealyTimer_start>(1);
}
