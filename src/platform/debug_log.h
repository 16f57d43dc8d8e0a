#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace platform {

/// Lines for whoever looks into what the services did. With VANTRELL_DEBUG_LOG set in the environment each is also
/// written to the standard error stream.
class DebugLog {
public:
    /// The latest lines, oldest first, as "subject: message".
    std::deque<std::string> recent;

    void write(std::string_view subject, std::string_view message);
};

/// Writes to the log of the Platform that exists at the moment.
void debugLog(std::string_view subject, std::string_view message);

}  // namespace platform
