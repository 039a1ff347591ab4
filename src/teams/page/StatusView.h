#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace orvandel {

/// Shows the one of its views that belongs to a status, and hides itself for the status `kClear`.
template <auto kClear>
class StatusView final : public Component {
public:
    using LoadingStatus = decltype(kClear);

    struct ViewDic {
        LoadingStatus type;
        Ref<Node> view;
    };

    void ChangeStatus(LoadingStatus status) {
        for (const auto& [type, view] : allView) view->SetActive(type == status);
        GetNode().SetActive(status != kClear);
    }

    /// The field into which a template wires the view of that status.
    Ref<Node>& ViewFor(LoadingStatus status) { return allView.emplace_back(status).view; }

    std::deque<ViewDic> allView;
};

}  // namespace orvandel
