/*
 * Sells products by asking the player. purchase turns a catalogue entry into the one pending
 * offer, answer settles it, and the outcome reaches the listener through the mailbox. The listener
 * is looked up on delivery, so a result goes to whichever one is set by then.
 */
#include "platform/local/local_store.h"

#include <algorithm>

namespace platform {
namespace {

std::string ownershipKey(const Product& product) { return "store.owned." + product.id; }

}  // namespace

void LocalStore::initialize(std::vector<Product> products, Listener newListener) {
    catalogue_ = std::move(products);
    listener_ = std::move(newListener);
}

void LocalStore::purchase(const std::string& productId, const std::string& title) {
    const auto product = std::ranges::find(catalogue_, productId, &Product::id);
    if (failing || pending_ || product == catalogue_.end() || !device_.internetReachable()) {
        fail(PurchaseFailure::Unavailable);
        return;
    }
    // Only one-time products ever get an ownership key, so others can be bought again.
    pending_ = Offer{*product, title, preferences_.hasKey(ownershipKey(*product))};
}

void LocalStore::answer(bool confirmed) {
    // Taking the offer out first makes a second answer do nothing.
    const std::optional<Offer> answered = std::exchange(pending_, std::nullopt);
    if (!answered) return;
    if (answered->alreadyOwned || !confirmed) {
        fail(answered->alreadyOwned ? PurchaseFailure::AlreadyOwned : PurchaseFailure::Cancelled);
        return;
    }
    mailbox_.post([this, product = answered->product] {
        // Ownership is recorded before the listener hears of it.
        if (product.kind == Product::Kind::OneTime) preferences_.setInt(ownershipKey(product), 1);
        if (listener_.completed) listener_.completed(product);
    });
}

void LocalStore::fail(PurchaseFailure reason) {
    mailbox_.post([this, reason] {
        if (listener_.failed) listener_.failed(reason);
    });
}

void LocalStore::endSession() {
    initialize({}, {});
    pending_.reset();
}

}  // namespace platform
