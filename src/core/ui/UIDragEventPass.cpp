/*
 * Hands drags that run across the inner scroll view to the nearest ancestor node that handles
 * drags. The direction is judged once, when the drag begins, and IsAcross compares it with the
 * inner view's own, so the start, the moves and the end of one drag take the same way. The inner
 * view is disabled from the first such move until the drag ends or this component is hidden.
 */
#include "core/ui/UIDragEventPass.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace orvandel {

void UIDragEventPass::OnCreate() {
    // The search starts at the parent, so the view on this node cannot be taken for its own outer
    // view.
    if (const auto* outer = GetNode().Parent()->GetInParents<ScrollView>()) Parent = outer->GetNode();
    ownView = GetNode().Get<ScrollView>();
    m_direction = ownView && ownView->horizontal ? Direction::Horizontal : Direction::Vertical;
}

void UIDragEventPass::OnDragBegin(const PointerEvent& event) {
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    m_BeginDragDirection = sideways ? Direction::Horizontal : Direction::Vertical;
    Forward(&PointerHandler::OnDragBegin, event);
}

void UIDragEventPass::OnDrag(const PointerEvent& event) {
    Forward(&PointerHandler::OnDrag, event);
    if (IsAcross()) LockOwnView(true);
}

void UIDragEventPass::OnDragEnd(const PointerEvent& event) {
    Forward(&PointerHandler::OnDragEnd, event);
    LockOwnView(false);
}

void UIDragEventPass::Forward(void (PointerHandler::*deliver)(const PointerEvent&), const PointerEvent& event) const {
    if (!IsAcross()) return;
    for (Node* node = Parent.Get(); node; node = node->Parent()) {
        // Collected as weak references before delivery, because a handler may destroy another or
        // change the node's components.
        std::vector<Ref<PointerHandler>> handlers;
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()))
                if (handler->IsShown() && handler->HandlesDrags()) handlers.emplace_back(handler);
        for (const Ref<PointerHandler>& handler : handlers)
            if (handler) ((*handler).*deliver)(event);
        if (!handlers.empty()) return;
    }
}

void UIDragEventPass::LockOwnView(bool lock) {
    // Acts only when the lock changes, so a drag that never locked the view leaves its enabled
    // state alone.
    if (std::exchange(lockDir, lock) != lock && ownView) ownView->SetEnabled(!lock);
}

}  // namespace orvandel
