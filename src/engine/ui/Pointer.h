#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

/// Positions are screen pixels.
struct PointerEvent {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event; at the beginning of a drag, since the press.
    Vec2 delta{0};
};

/// Receives the fingers that land in its node's rectangle, or on something below its node that does not handle them.
///
/// Presses go to the nearest node, from the one that was hit upward, with a shown handler that `HandlesPresses`, and
/// there to every such handler; drags likewise. A lifted finger delivers release, then click, then drag end. A drag
/// that goes to another node than the press did releases the press without a click. A cancelled finger (the
/// application paused or lost focus) delivers cancel, then drag end. So does a finger that is lifted from a handler
/// which was hidden meanwhile: whoever got a press or the beginning of a drag gets its end.
class PointerHandler : public Component {
public:
    virtual bool HandlesPresses() const { return true; }
    virtual bool HandlesDrags() const { return false; }

    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    /// Only when the finger is lifted over the node that it pressed.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnCancel(const PointerEvent& event) { OnRelease(event); }
    /// A finger has landed that would drag this handler if it moved.
    virtual void OnDragPossible() {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// A mouse wheel, positive away from the player. False passes it upward.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    /// Shown, and in no canvas group that is not interactable.
    bool IsWithinReach() const;
};

}  // namespace orvandel
