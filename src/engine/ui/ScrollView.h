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
    void StopMovement() { velocity = glide = Vec2(0); }
    bool IsDragging() const { return dragging; }

    bool HandlesPresses() const override { return false; }
    bool HandlesDrags() const override { return true; }
    void OnDragPossible() override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    /// Only a vertical view takes the wheel.
    bool OnWheel(float notches) override;

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    /// Raised with the normalised position whenever the content has moved.
    Event<Vec2> onValueChanged;

private:
    struct Travel;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHide() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel Measure() const;
    void Shift(int axis, float distance);
    void SetPosition(int axis, float position);
    void Coast(int axis, const Travel& travel, float seconds);

    /// Of the view over the content, in canvas units a second.
    Vec2 velocity{0};
    /// The distance that the wheel still asks for.
    Vec2 glide{0};
    Vec2 fingerPosition{0}, lastOffset{0}, lastSlack{0};
    int finger = 0;
    bool dragging = false;
};

}  // namespace orvandel
