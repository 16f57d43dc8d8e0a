#pragma once

#include <optional>

#include "engine/engine.h"

// What the economy's countdowns share: the saved moment they run from, and the text of the time that is left.

void saveStamp(const std::string& key, DateTime moment = now());
/// Empty when the value is missing or unreadable.
std::optional<DateTime> readStamp(const std::string& key);

/// "02:03:04". Whole days are left out.
std::string clockText(TimeSpan left);
/// "5days 02:03:04", or with less than a day left `lead` and the clock.
std::string daysAndClockText(TimeSpan left, std::string_view lead);
/// "7days".
std::string daysText(int days);
/// The words that stand before a countdown.
const std::string& timeLeftText();
