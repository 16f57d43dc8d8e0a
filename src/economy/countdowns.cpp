/*
 * Saves and reads the moments that countdowns run from, and puts the time left into words.
 */
#include "economy/countdowns.h"

#include "core/game_mnger.h"
#include "daily/daily_reward.h"

void saveStamp(const std::string& key, DateTime moment) {
    Prefs::SetString(key, moment.format(DailyReward::timePattern));
}

std::optional<DateTime> readStamp(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    // The loose parse is the fallback for text in another format; when that fails too, the result
    // is empty.
    const auto exact = DateTime::parseExact(text, DailyReward::timePattern);
    return exact ? exact : DateTime::parse(text);
}

std::string clockText(TimeSpan left) {
    return formatText("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

std::string daysAndClockText(TimeSpan left, std::string_view lead) {
    // No space is added after lead, so it must bring its own.
    return (left.days() > 0 ? daysText(left.days()) + " " : std::string(lead)) + clockText(left);
}

std::string daysText(int days) {
    constexpr int dayWord = 9;
    return std::to_string(days) + GM->LocalMng->SRT_etc[dayWord];
}

const std::string& timeLeftText() { return GM->LocalMng->STR_ResetTime[0]; }
