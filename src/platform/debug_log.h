#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace platform {

/// Writes a line to the standard error stream, but only when VANTRELL_DEBUG_LOG is set in the environment.
inline void debugLog(std::string_view subject, std::string_view message) {
    static const bool enabled = std::getenv("VANTRELL_DEBUG_LOG") != nullptr;
    if (enabled) std::clog << subject << ": " << message << '\n';
}

}  // namespace platform
