/*
 * Advances the daily attendance count by network time and stores the moment of the check. The flag
 * firstConnect is set at the very end, so a call that stops early, for want of a network time or a
 * readable stored one, can be repeated.
 */
#include "services/date_check.h"

#include "core/encrypted_player_prefs.h"
#include "daily/daily_reward.h"
#include "platform/clients.h"

platform::TimeServer DateCheck::server{std::string(platform::settings::timeHost)};

DateTime DateCheck::GetNetworkTime() {
    const auto moment = platform::askNetworkTime(server);
    // The year 1900 marks a failed request, and FirstConnect rejects years before 2000.
    return moment ? DateTime::local(*moment) : DateTime(1900, 1, 1);
}

void DateCheck::FirstConnect() {
    constexpr int cycleDays = 30;
    get<DailyReward>().Num_Day = Num_Day = Prefs::GetInt("AttendNum");
    dayReward = false;
    if (firstConnect) return;
    const DateTime moment = GetNetworkTime();
    if (moment.year() < 2000) return;

    auto& store = platform::prefs();
    if (store.hasKey("sysString")) {
        const auto last = parseInt64(store.getString("sysString"));
        if (!last || *last < 0) return;
        dayReward = (moment.date() - (DateTime{} + TimeSpan{*last}).date()).totalDays() >= 2;
        // Day 28 goes to 29, and 29 back to 0.
        if (dayReward) Num_Day = Num_Day + 1 < cycleDays ? Num_Day + 1 : 0;
    } else {
        dayReward = true;
        ++Num_Day;
    }
    if (dayReward) Prefs::SetInt("AttendNum", Num_Day);
    store.setString("sysString", std::to_string((moment - DateTime{}).milliseconds));
    firstConnect = true;
}
