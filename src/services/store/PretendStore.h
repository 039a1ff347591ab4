#pragma once

#include <optional>

#include "services/store/StoreService.h"

namespace orvandel {

class Node;

/// Stands in for a store: it asks for a confirmation and charges nothing. Its public fields say how it answers.
class PretendStore final : public StoreService {
public:
    void Initialize(std::vector<ProductDefinition> definitions, Callback<const PurchaseOutcome&> receiver) override;
    Product GetProduct(std::string_view id) const override;
    void Purchase(std::string_view id) override;

    /// Completes a purchase without asking, as the approval of a deferred one does.
    void Deliver(std::string_view id) { Answer(id, PurchaseOutcome::Status::Purchased); }

    /// The error with which a confirmed purchase fails.
    std::optional<int> failure;
    bool defersSubscriptions = false;

private:
    const ProductDefinition* Find(std::string_view id) const;
    void Confirm(const ProductDefinition& definition);
    void Answer(std::string_view id, PurchaseOutcome::Status status, int error = -1);

    Object life;
    std::vector<ProductDefinition> definitions;
    Callback<const PurchaseOutcome&> receiver;
    Ref<Node> card;
};

}  // namespace orvandel
