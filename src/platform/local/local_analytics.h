#pragma once

#include "platform/analytics.h"

#include <cstdint>
#include <deque>
#include <filesystem>

namespace platform {

/// Writes each event as a line of a local log. A full log replaces the previous one, so two files is all there is.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t maxLogBytes = 128 * 1024;

    /// An empty path writes no log.
    explicit LocalAnalytics(std::filesystem::path logFile) : file(std::move(logFile)) {}

    /// The latest lines, oldest first.
    std::deque<std::string> recent;

    void logEvent(const AnalyticsEvent& event) override;

private:
    std::filesystem::path file;
};

}  // namespace platform
