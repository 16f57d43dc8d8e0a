/*
 * Tests the network time check against a small UDP server that runs inside the test. TimeResponder
 * binds a free loopback port, points DateCheck::server at it and answers one request from its own
 * thread. It must therefore exist before FirstConnect is called, and its destructor clears the
 * shared server setting for whatever runs next. TimeZone changes the process-wide zone in the same
 * scoped way.
 */
#include "services/date_check.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "support/journey.h"

namespace {

/// The seconds since 1900 of a universal time.
std::uint32_t secondsOf(DateTime universalTime) {
    // An unsigned 32-bit count from 1900 lasts until 2036, so later dates would wrap.
    return static_cast<std::uint32_t>((universalTime - DateTime(1900, 1, 1)).totalSeconds());
}

/// Answers one time request on the loopback address with the first `length` bytes of a reply; with 0 it stays silent.
class TimeResponder {
public:
    TimeResponder(std::uint32_t seconds, std::uint32_t fraction, std::size_t length)
        : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the client.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        // A silent responder sets 20 milliseconds instead of 5000, so the visit without a reply
        // ends quickly.
        DateCheck::server = {"127.0.0.1", ntohs(address.sin_port), std::chrono::milliseconds(length == 0 ? 20 : 5000)};
        // The numbers are captured by value because the constructor's parameters are gone while
        // the thread still runs. The socket is already bound, so a request that arrives before the
        // poll waits in its queue.
        thread_ = std::thread([=, this] { answer(seconds, fraction, length); });
    }
    ~TimeResponder() {
        // The thread still uses the socket, so it is joined before the close. If no request comes,
        // its poll gives up after 5 seconds.
        thread_.join();
        close(socket_);
        DateCheck::server = {};
    }

private:
    void answer(std::uint32_t seconds, std::uint32_t fraction, std::size_t length) const {
        pollfd line{.fd = socket_, .events = POLLIN};
        ASSERT_EQ(poll(&line, 1, 5000), 1);
        std::array<std::uint32_t, 12> words{};
        sockaddr_in asker{};
        socklen_t size = sizeof asker;
        EXPECT_EQ(recvfrom(socket_, words.data(), sizeof words, 0, reinterpret_cast<sockaddr*>(&asker), &size), 48);
        EXPECT_EQ(ntohl(words[0]), 0x1B000000);
        // Words 10 and 11 are bytes 40 to 47, in network byte order. A reply cut to 44 bytes thus
        // carries the seconds but not the fraction.
        words[10] = htonl(seconds);
        words[11] = htonl(fraction);
        if (length > 0) sendto(socket_, words.data(), length, 0, reinterpret_cast<sockaddr*>(&asker), size);
    }

    int socket_;
    std::thread thread_;
};

/// Puts the machine in another time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied because setenv may invalidate the pointer from getenv. An empty
        // optional means that TZ was not set, and the destructor then unsets it.
        if (const char* outer = std::getenv("TZ")) outer_ = outer;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        outer_ ? setenv("TZ", outer_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> outer_;
};

class NetworkTime : public Journey {};

TEST_F(NetworkTime, AdvancesTheCounterOnlyOnAWholeReplyTwoDaysOn) {
    game.load(Save::Early).boot();
    manager<DateCheck>().FirstConnect();
    EXPECT_FALSE(manager<DateCheck>().dayReward) << "no host is set";

    // Silence and the 44-byte reply change nothing. The first whole reply moves 29 to 30, a date
    // one day later leaves 3 alone, day 4 moves 3 to 4, and day 9 takes 29 round to 0.
    const struct {
        int day;
        std::size_t replyLength;
        int before, after;
    } visits[] = {{1, 0, 3, 3}, {1, 44, 3, 3}, {1, 48, 29, 30}, {2, 48, 3, 3}, {4, 48, 3, 4}, {9, 48, 29, 0}};
    for (const auto& visit : visits) {
        game.boot().set("AttendNum", visit.before);
        // A new responder serves each visit, since it answers a single request. It is destroyed at
        // the end of the pass, before the next one binds its socket.
        const TimeResponder responder(secondsOf({2025, 6, visit.day, 12}), 0, visit.replyLength);
        manager<DateCheck>().FirstConnect();
        EXPECT_EQ(game.savedInt("AttendNum"), visit.after) << "visit " << &visit - visits;
        EXPECT_EQ(manager<DateCheck>().dayReward, visit.before != visit.after);
    }
}

TEST_F(NetworkTime, KeepsTheMillisecondsOfTheReplyInLocalTime) {
    // Half past five ahead of universal time, so that a lost conversion shows as well as a lost half second.
    const TimeZone india("IST-5:30");
    game.load(Save::Early).boot();
    // These seconds are midnight on 1 January 2024 in universal time, 05:30 in this zone. The
    // fraction 0x80000000 is half of 2^32, hence 500 milliseconds.
    const TimeResponder responder(3913056000, 0x80000000, 48);
    manager<DateCheck>().FirstConnect();

    const DateTime expected = DateTime(2024, 1, 1, 5, 30) + TimeSpan{500};
    EXPECT_EQ(game.phone.prefs.getString("sysString"), std::to_string((expected - DateTime{}).milliseconds));
}

}  // namespace
