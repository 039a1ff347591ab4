#pragma once

#include "engine/ui/Pointer.h"

namespace orvandel {

class ScrollView;

/// Beside a scroll view that lies inside another: a drag across the inner view's direction moves the outer view, and
/// the inner one stands still until the finger lifts.
class UIDragEventPass final : public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    bool HandlesPresses() const override { return false; }
    bool HandlesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// The node of the outer view.
    Ref<Node> Parent;

private:
    void OnCreate() override;
    void OnHide() override { LockOwnView(false); }

    bool IsAcross() const { return Parent && m_BeginDragDirection != m_direction; }
    void Forward(void (PointerHandler::*deliver)(const PointerEvent&), const PointerEvent& event) const;
    void LockOwnView(bool lock);

    Ref<ScrollView> ownView;
    Direction m_direction = Direction::Vertical;
    Direction m_BeginDragDirection = Direction::Vertical;
    bool lockDir = false;
};

}  // namespace orvandel
