#include "platform/local/local_analytics.h"

#include <fstream>

namespace platform {

void LocalAnalytics::logEvent(const AnalyticsEvent& event) {
    constexpr std::size_t recentLines = 256;
    recent.push_back(event.toString());
    if (recent.size() > recentLines) recent.pop_front();
    if (file.empty()) return;

    // A log that cannot be written is no reason to trouble the player.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + recent.back().size() >= maxLogBytes)
        std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << recent.back() << '\n';
}

}  // namespace platform
