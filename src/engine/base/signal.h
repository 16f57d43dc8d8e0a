#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners. `button.onClick([&] { ... })` adds one; `emit` calls them in order.
template <class... Args>
class Signal {
public:
    void operator()(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void emit(Args... args) const {
        if (listeners_.empty()) return;
        const auto listeners = listeners_;  // a listener may add or clear listeners
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
