/*
 * Keeps the latest 256 lines in memory, dropping the oldest first.
 */
#include "platform/debug_log.h"

#include <cstdlib>
#include <iostream>

namespace platform {

void DebugLog::write(std::string_view subject, std::string_view message) {
    constexpr std::size_t recentLines = 256;
    // Looked up once, at the first write; later changes to the environment have no effect.
    static const bool echoed = std::getenv("VANTRELL_DEBUG_LOG") != nullptr;
    recent.push_back(std::string(subject).append(": ").append(message));
    if (recent.size() > recentLines) recent.pop_front();
    if (echoed) std::clog << recent.back() << '\n';
}

}  // namespace platform
