#pragma once

#include <optional>

#include "services/store/StoreService.h"

namespace orvandel {

class Node;

/// Stands in for a store: it asks for a confirmation and charges nothing. Its public fields say how it answers. As a
/// real store does, it keeps each purchase until the game has heard of it, and hands what is left over again at the
/// next start. A purchase leaves its list in the batch of preferences in which the game hears of it and grants it.
class PretendStore final : public StoreService {
public:
    void Initialize(std::vector<ProductDefinition> definitions, Callback<const PurchaseOutcome&> receiver) override;
    Product GetProduct(std::string_view id) const override;
    void Purchase(std::string_view id) override;

    /// Completes a purchase without asking, as the approval of a deferred one does.
    void Deliver(std::string_view id) { Grant(id); }

    /// The error with which a confirmed purchase fails.
    std::optional<int> failure;
    bool defersSubscriptions = false;

private:
    const ProductDefinition* Find(std::string_view id) const;
    void Confirm(const ProductDefinition& definition);
    void Answer(std::string_view id, PurchaseOutcome::Status status, int error = -1);
    /// Keeps a purchase until the game has heard of it.
    void Grant(std::string_view id);

    Object life;
    std::vector<ProductDefinition> definitions;
    Callback<const PurchaseOutcome&> receiver;
    Ref<Node> card;
};

}  // namespace orvandel
