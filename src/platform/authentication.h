#pragma once

#include "platform/game_services.h"

#include <string>

namespace platform {

/// The authentication service. Every result arrives on a later step.
class Authentication {
public:
    virtual ~Authentication() = default;

    /// Whether this service and analytics have all they need on the device.
    virtual void checkReady(Completion done) = 0;
    virtual void signInWithGameServices(const std::string& serverAuthCode, Completion done) = 0;
    virtual void signInAnonymously(Completion done) = 0;
};

}  // namespace platform
