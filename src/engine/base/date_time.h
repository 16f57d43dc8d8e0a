#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of calendar time.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static constexpr TimeSpan fromSeconds(double count) { return {static_cast<std::int64_t>(count * 1000)}; }
    static constexpr TimeSpan fromHours(double count) { return fromSeconds(count * 3600); }
    static constexpr TimeSpan fromDays(double count) { return fromSeconds(count * 86400); }

    constexpr double totalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double totalDays() const { return totalSeconds() / 86400; }

    /// The parts of days, hours:minutes:seconds, each cut towards zero and with the span's sign.
    constexpr int days() const { return static_cast<int>(milliseconds / 86'400'000); }
    constexpr int hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A moment of the local calendar, with no time zone. The default is the first moment of the year 1.
///
/// Patterns know yyyy, MM, dd, HH (24 hours), mm, ss and tt (AM or PM); all else stands for itself.
class DateTime {
public:
    static constexpr std::string_view defaultPattern = "MM/dd/yyyy HH:mm:ss";

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The machine's clock. The game asks now(), which a test can set.
    static DateTime system();
    /// A moment of the universal clock in the machine's time zone.
    static DateTime local(std::time_t moment);
    /// The same to the millisecond.
    static DateTime local(std::chrono::system_clock::time_point moment);
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);
    /// Reads a date, year first or month first, with or without a time.
    static std::optional<DateTime> parse(std::string_view text);

    std::string format(std::string_view pattern = defaultPattern) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// 0 is Sunday.
    int dayOfWeek() const;
    TimeSpan timeOfDay() const;
    /// The midnight at which this day began.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }
    DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
    DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne_ + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne_ - span); }
    TimeSpan operator-(DateTime other) const { return sinceYearOne_ - other.sinceYearOne_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceYearOne) : sinceYearOne_(sinceYearOne) {}

    TimeSpan sinceYearOne_;
};

}  // namespace engine
