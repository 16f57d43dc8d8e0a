#include "platform/local/local_store.h"

#include <algorithm>

namespace platform {
namespace {

std::string ownershipKey(const Product& product) { return "store.owned." + product.id; }

}  // namespace

void LocalStore::initialize(std::vector<Product> products, Listener newListener) {
    catalogue = std::move(products);
    listener = std::move(newListener);
}

void LocalStore::purchase(const std::string& productId, const std::string& title) {
    const auto product = std::ranges::find(catalogue, productId, &Product::id);
    if (failing || pending || product == catalogue.end() || !device.internetReachable()) {
        fail(PurchaseFailure::Unavailable);
        return;
    }
    pending = Offer{*product, title, preferences.hasKey(ownershipKey(*product))};
}

void LocalStore::answer(bool confirmed) {
    const std::optional<Offer> answered = std::exchange(pending, std::nullopt);
    if (!answered) return;
    if (answered->alreadyOwned || !confirmed) {
        fail(answered->alreadyOwned ? PurchaseFailure::AlreadyOwned : PurchaseFailure::Cancelled);
        return;
    }
    mailbox.post([this, product = answered->product] {
        if (product.kind == Product::Kind::OneTime) preferences.setInt(ownershipKey(product), 1);
        if (listener.completed) listener.completed(product);
    });
}

void LocalStore::fail(PurchaseFailure reason) {
    mailbox.post([this, reason] {
        if (listener.failed) listener.failed(reason);
    });
}

void LocalStore::endSession() {
    initialize({}, {});
    pending.reset();
}

}  // namespace platform
