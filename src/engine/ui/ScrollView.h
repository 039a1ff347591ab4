#pragma once

#include "engine/ui/Pointer.h"

namespace orvandel {

/// Moves `content` inside its own rectangle, with inertia and elastic ends. Disabled, it stands still. A drag across
/// its direction does not move it. Add a `Mask` to clip the content.
class ScrollView final : public PointerHandler {
public:
    /// From 0 (the content's left or bottom end is in view) to 1 (its right or top end). Both lay out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }

    bool HandlesPresses() const override { return false; }
    bool HandlesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    /// Raised with the normalised position whenever the content has moved.
    Event<Vec2> onValueChanged;

private:
    Vec2 velocity{0};
    bool dragging = false;
};

}  // namespace orvandel
