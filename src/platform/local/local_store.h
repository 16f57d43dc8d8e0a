#pragma once

#include "platform/device.h"
#include "platform/mailbox.h"
#include "platform/preferences.h"
#include "platform/store.h"

#include <optional>

namespace platform {

/// A store that charges nothing: a purchase is a question that the player confirms or cancels. What is owned is kept
/// among the preferences, so it is written in the same frame as the grant.
class LocalStore final : public Store {
public:
    struct Offer {
        Product product;
        std::string title;
        bool alreadyOwned = false;
    };

    LocalStore(const Device& ownDevice, Preferences& store, Mailbox& results)
        : device_(ownDevice), preferences_(store), mailbox_(results) {}

    bool failing = false;

    void initialize(std::vector<Product> products, Listener listener) override;
    void purchase(const std::string& productId, const std::string& title) override;

    /// The question on the screen, if there is one.
    const std::optional<Offer>& offer() const { return pending_; }
    void answer(bool confirmed);

    /// Forgets what does not outlive the process.
    void endSession();

private:
    void fail(PurchaseFailure reason);

    const Device& device_;
    Preferences& preferences_;
    Mailbox& mailbox_;
    std::vector<Product> catalogue_;
    Listener listener_;
    std::optional<Offer> pending_;
};

}  // namespace platform
