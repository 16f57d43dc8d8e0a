#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Holds the clients' results until the next step, so that no handler runs inside the request that caused it.
class Mailbox {
public:
    void post(std::function<void()> result) { waiting.push_back(std::move(result)); }

    /// Posts a call of `handler`, which a caller who does not care for the result
    /// may leave empty.
    template <class... Parameters, class... Arguments>
    void reply(std::function<void(Parameters...)> handler, Arguments... arguments) {
        if (handler) post([=] { handler(arguments...); });
    }

    /// Runs what is waiting. Whatever that posts waits for the next delivery.
    void deliver() {
        for (const auto& result : std::exchange(waiting, {})) result();
    }

    void clear() { waiting.clear(); }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
