#pragma once

#include "engine/objects/component.h"
#include "platform/clients.h"

#include <string>

/// Wraps the handler of a platform request, whose result may come after the scene that asked has gone.
template <class Handler>
auto whileAlive(const engine::Component& owner, Handler handler) {
    return [lifetime = owner.lifetime(), handler](const auto&... result) {
        if (!lifetime.expired()) handler(result...);
    };
}

/// For a request whose outcome changes nothing.
inline platform::Completion logOutcome(std::string request) {
    return
        [request = std::move(request)](bool succeeded) { platform::debugLog(request, succeeded ? "done" : "failed"); };
}
