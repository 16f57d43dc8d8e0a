#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct TimeServer {
    std::string host;
    std::uint16_t port = 123;
    std::chrono::milliseconds timeout{3000};
};

/// Asks an SNTP server for the time, and waits for it. Gives nothing when there is no host or no whole reply.
std::optional<std::chrono::system_clock::time_point> askNetworkTime(const TimeServer& server);

}  // namespace platform
