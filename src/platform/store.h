#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    enum class Kind { Consumable, OneTime };

    std::string id;
    Kind kind = Kind::Consumable;
    std::string price;  ///< As it is shown, such as "$0.99"
};

enum class PurchaseFailure { Cancelled, AlreadyOwned, Unavailable };

/// The in-app purchase client. Every purchase ends in exactly one of the listener's calls, on a later step.
class Store {
public:
    struct Listener {
        std::function<void(const Product&)> completed;
        std::function<void(PurchaseFailure)> failed;
    };

    virtual ~Store() = default;

    /// Replaces the products on sale and the listener.
    virtual void initialize(std::vector<Product> products, Listener listener) = 0;
    /// `title` is what the confirmation calls the product, in the player's language.
    virtual void purchase(const std::string& productId, const std::string& title) = 0;
};

}  // namespace platform
