#include "services/date_check.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "support/journey.h"

namespace {

/// Answers one time request on the loopback address with the first `length` bytes of a reply; with 0 it stays silent.
class TimeResponder {
public:
    TimeResponder(DateTime universalTime, std::size_t length) : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        DateCheck::server = {"127.0.0.1", ntohs(address.sin_port), std::chrono::milliseconds(length == 0 ? 20 : 5000)};
        thread_ = std::thread([=, this] { answer(universalTime, length); });
    }
    ~TimeResponder() {
        thread_.join();
        close(socket_);
        DateCheck::server = {};
    }

private:
    void answer(DateTime universalTime, std::size_t length) const {
        pollfd line{.fd = socket_, .events = POLLIN};
        ASSERT_EQ(poll(&line, 1, 5000), 1);
        std::array<std::uint32_t, 12> words{};
        sockaddr_in asker{};
        socklen_t size = sizeof asker;
        EXPECT_EQ(recvfrom(socket_, words.data(), sizeof words, 0, reinterpret_cast<sockaddr*>(&asker), &size), 48);
        EXPECT_EQ(ntohl(words[0]), 0x1B000000);
        words[10] = htonl(static_cast<std::uint32_t>((universalTime - DateTime(1900, 1, 1)).totalSeconds()));
        if (length > 0) sendto(socket_, words.data(), length, 0, reinterpret_cast<sockaddr*>(&asker), size);
    }

    int socket_;
    std::thread thread_;
};

class NetworkTime : public Journey {};

TEST_F(NetworkTime, AdvancesTheCounterOnlyOnAWholeReplyTwoDaysOn) {
    game.load(Save::Early).boot();
    manager<DateCheck>().FirstConnect();
    EXPECT_FALSE(manager<DateCheck>().dayReward) << "no host is set";

    const struct {
        int day;
        std::size_t replyLength;
        int before, after;
    } visits[] = {{1, 0, 3, 3}, {1, 44, 3, 3}, {1, 48, 29, 30}, {2, 48, 3, 3}, {4, 48, 3, 4}, {9, 48, 29, 0}};
    for (const auto& visit : visits) {
        game.boot().set("AttendNum", visit.before);
        const TimeResponder responder({2025, 6, visit.day, 12}, visit.replyLength);
        manager<DateCheck>().FirstConnect();
        EXPECT_EQ(game.savedInt("AttendNum"), visit.after) << "visit " << &visit - visits;
        EXPECT_EQ(manager<DateCheck>().dayReward, visit.before != visit.after);
    }
}

}  // namespace
