/*
 * Converts between calendar fields, text and one count of milliseconds since the start of the year
 * 1. The constructor turns fields into the count, and year(), month(), day() and timeOfDay() work
 * them out again from it on each call. parseExact() and format() walk the same pattern tokens;
 * parse() tries parseExact() with a list of patterns.
 */
#include "engine/base/date_time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr date::sys_days yearOne = date::year{1} / 1 / 1;
constexpr std::int64_t millisecondsPerDay = 86'400'000;

// The order is shared by fieldTokens and by the value arrays in parseExact() and format(), so
// change them together.
enum Field { Year, Month, Day, Hour, Minute, Second, FieldCount };
constexpr std::array<std::string_view, FieldCount> fieldTokens{"yyyy", "MM", "dd", "HH", "mm", "ss"};
constexpr std::string_view halfDayToken = "tt";

/// The field that the pattern begins with, or FieldCount.
std::size_t leadingField(std::string_view pattern) {
    return std::ranges::find_if(fieldTokens, [&](auto token) { return pattern.starts_with(token); }) -
           fieldTokens.begin();
}

std::string_view halfDayOf(int hour) { return hour < 12 ? "AM" : "PM"; }

date::year_month_day civilDay(int year, int month, int day) { return date::year{year} / month / day; }

// Floors rather than truncates, so 1 ms before the year 1 falls on the day before, not on day 0.
date::sys_days dayOf(TimeSpan sinceYearOne) {
    return yearOne + date::floor<date::days>(std::chrono::milliseconds{sinceYearOne.milliseconds});
}

}  // namespace

// The parts must form a real date; parseExact() checks that first. 2 January of year 1 at 01:00
// gives 86,400,000 + 3,600,000 = 90,000,000.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : sinceYearOne_{(date::sys_days{civilDay(year, month, day)} - yearOne).count() * millisecondsPerDay +
                    ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000} {}

DateTime DateTime::system() { return local(std::chrono::system_clock::now()); }

DateTime DateTime::local(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime DateTime::local(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // A time_t is taken from the whole seconds; rounding down leaves 0 to 999 ms to add back, even
    // before 1970.
    const auto whole = floor<seconds>(moment);
    return local(system_clock::to_time_t(whole)) + TimeSpan{duration_cast<milliseconds>(moment - whole).count()};
}

std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern) {
    // A field the pattern leaves out keeps its value from here: 1 January of year 1, midnight.
    std::array<int, FieldCount> values{1, 1, 1, 0, 0, 0};
    while (!pattern.empty()) {
        const std::size_t field = leadingField(pattern);
        std::size_t length = 1;
        if (field < FieldCount) {
            length = fieldTokens[field].size();
            const auto digits = text.substr(0, length);
            if (digits.size() < length || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
            values[field] = parseInt(digits).value_or(0);
        } else if (pattern.starts_with(halfDayToken)) {
            length = halfDayToken.size();
            // The half day does not change the hour, it must agree with it: 13 goes with PM, 01
            // only with AM. It has to follow HH in the pattern, or the hour is still 0.
            if (!text.starts_with(halfDayOf(values[Hour]))) return {};
        } else if (!text.starts_with(pattern.front())) {
            return {};
        }
        // Each branch above has made sure that the text holds this many characters, as
        // remove_prefix requires.
        text.remove_prefix(length);
        pattern.remove_prefix(length);
    }
    const auto [year, month, day, hour, minute, second] = values;
    if (!text.empty() || year < 1 || !civilDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return {};
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // 05-06-2024 is 6 May. The order of the times does not matter, since parseExact() refuses
    // leftover text.
    for (const std::string day : {"yyyy-MM-dd", "yyyy/MM/dd", "MM/dd/yyyy", "MM-dd-yyyy"}) {
        for (const char* time : {"", " HH:mm:ss", " HH:mm:ss tt", "THH:mm:ss", " HH:mm"}) {
            if (const auto moment = parseExact(text, day + time)) return moment;
        }
    }
    return {};
}

std::string DateTime::format(std::string_view pattern) const {
    const std::array<int, FieldCount> values{year(), month(), day(), hour(), minute(), second()};
    std::string text;
    while (text.size() < pattern.size()) {  // every token is as long as what it stands for
        const auto rest = pattern.substr(text.size());
        if (const std::size_t field = leadingField(rest); field < FieldCount) {
            text += fmt::format("{:0{}}", values[field], fieldTokens[field].size());
        } else {
            text += rest.starts_with(halfDayToken) ? halfDayOf(values[Hour]) : rest.substr(0, 1);
        }
    }
    return text;
}

int DateTime::year() const { return static_cast<int>(date::year_month_day{dayOf(sinceYearOne_)}.year()); }

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day{dayOf(sinceYearOne_)}.month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day{dayOf(sinceYearOne_)}.day()));
}

int DateTime::dayOfWeek() const { return static_cast<int>(date::weekday{dayOf(sinceYearOne_)}.c_encoding()); }

TimeSpan DateTime::timeOfDay() const {
    // The remainder of a negative count is negative: -1 becomes 86,399,999, the last millisecond
    // of the day.
    return {(sinceYearOne_.milliseconds % millisecondsPerDay + millisecondsPerDay) % millisecondsPerDay};
}

}  // namespace engine
