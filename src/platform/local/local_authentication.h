/*
 * Answers sign-in requests from memory. Both kinds of sign-in go through signIn, which decides and
 * records the user at once and leaves only the reply to the mailbox, so a handler runs after the
 * user has been updated.
 */
#pragma once

#include "platform/authentication.h"
#include "platform/device.h"
#include "platform/mailbox.h"

namespace platform {

/// Remembers who signed in, for as long as the process runs.
class LocalAuthentication final : public Authentication {
public:
    enum class User { Nobody, Guest, Player };

    LocalAuthentication(const Device& ownDevice, Mailbox& results) : device_(ownDevice), mailbox_(results) {}

    bool failing = false;
    User user = User::Nobody;

    void checkReady(Completion done) override { mailbox_.reply(std::move(done), !failing); }
    void signInWithGameServices(const std::string& serverAuthCode, Completion done) override {
        signIn(User::Player, !serverAuthCode.empty(), std::move(done));
    }
    void signInAnonymously(Completion done) override { signIn(User::Guest, true, std::move(done)); }

private:
    // A refusal leaves an earlier user in place. An empty auth code is not entitled, whereas a
    // guest needs only a connection.
    void signIn(User who, bool entitled, Completion done) {
        const bool accepted = entitled && !failing && device_.internetReachable();
        if (accepted) user = who;
        mailbox_.reply(std::move(done), accepted);
    }

    const Device& device_;
    Mailbox& mailbox_;
};

}  // namespace platform
