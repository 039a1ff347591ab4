#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Callback.h"

namespace orvandel {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the game wants to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// For a store that has no listing of its own: a term, a sprite and US dollars.
    std::string title;
    std::string picture;
    float price = 0;
};

/// What the store offers this player.
struct Product {
    std::string id;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string priceText;
};

struct PurchaseOutcome {
    /// A deferred purchase awaits someone's approval; another outcome may follow at any time.
    enum class Status { Purchased, Failed, Cancelled, Deferred };

    Product product;
    Status status = Status::Purchased;
    /// Of a failure; -1 when it has no number.
    int error = -1;
};

/// Takes the player's money.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// `receiver` hears every outcome, on the main thread and never inside the call that asked.
    virtual void Initialize(std::vector<ProductDefinition> definitions, Callback<const PurchaseOutcome&> receiver) = 0;
    /// An unknown identifier has no price.
    virtual Product GetProduct(std::string_view id) const = 0;
    virtual void Purchase(std::string_view id) = 0;
};

}  // namespace orvandel
