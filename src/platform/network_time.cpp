/*
 * Asks a time server over UDP with a single 48-byte packet, which is overwritten by the reply. The
 * call blocks, and a failure at any stage gives an empty result without a retry.
 */
#include "platform/network_time.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace platform {
namespace {

using TimePacket = std::array<std::uint8_t, 48>;

std::uint64_t bigEndianWord(const TimePacket& packet, std::size_t offset) {
    std::uint64_t word = 0;
    for (std::size_t i = offset; i < offset + 4; ++i) word = word << 8 | packet[i];
    return word;
}

/// Sends the packet and replaces it by the reply.
bool exchangePacket(const addrinfo& address, TimePacket& packet, std::chrono::milliseconds timeout) {
    // Connecting a datagram socket sends nothing, but limits what is received to that address.
    // After poll, MSG_DONTWAIT keeps recv from blocking if the datagram was dropped after all. The
    // descriptor is closed on success and failure alike.
    pollfd line{.fd = socket(address.ai_family, address.ai_socktype, 0), .events = POLLIN};
    if (line.fd < 0) return false;
    const bool answered = connect(line.fd, address.ai_addr, address.ai_addrlen) == 0 &&
                          send(line.fd, packet.data(), packet.size(), 0) == std::ssize(packet) &&
                          poll(&line, 1, static_cast<int>(timeout.count())) == 1 &&
                          recv(line.fd, packet.data(), packet.size(), MSG_DONTWAIT) == std::ssize(packet);
    close(line.fd);
    return answered;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> askNetworkTime(const TimeServer& server) {
    using namespace std::chrono;
    constexpr std::uint8_t clientOfVersion3 = 0x1B;
    constexpr std::size_t transmitTime = 40;

    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (server.host.empty() ||
        getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &wanted, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

    // The remaining 47 bytes are zero.
    TimePacket packet{clientOfVersion3};
    if (!exchangePacket(*address, packet, server.timeout)) return {};
    const auto whole = bigEndianWord(packet, transmitTime);
    const auto fraction = bigEndianWord(packet, transmitTime + 4);
    // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. Both words
    // are held in 64 bits, so multiplying by 1000 cannot overflow.
    return sys_days{1900y / January / 1} + milliseconds{whole * 1000 + (fraction * 1000 >> 32)};
}

}  // namespace platform
