#pragma once

#include <optional>

#include "engine/scene/PerRun.h"
#include "engine/ui/Pointer.h"

namespace orvandel {

class Camera;
class ChessItem;

/// Turns fingers on the board's picture into rays: pressing lifts an object, sliding lifts another in its place, and
/// letting go sends the lifted one to the tray.
class RayCast final : public PointerHandler {
public:
    /// Off while the magnet works.
    static inline PerRun<bool> isCanClick{true};

    /// Lifts what lies under that pixel of the screen.
    void ScreenPoint(Vec2 screenPoint);
    /// The same for a point of the picture, from (0, 0) to (1, 1). Null when no object lies there.
    ChessItem* CastMiniMapRayToWorld(float u, float v);
    /// Drops the lifted object.
    void ResetTarget();

    Ref<Camera> portalCamera;

private:
    static constexpr int emptyId = -999;

    bool HandlesDrags() const override { return true; }
    void OnCreate() override { *isCanClick = true; }
    void OnHide() override { ForgetFinger(); }
    void OnPause(bool paused) override;
    void OnPress(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override { ScreenPoint(event); }
    void OnDrag(const PointerEvent& event) override { ScreenPoint(event); }
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnCancel(const PointerEvent&) override { ForgetFinger(); }

    void ScreenPoint(const PointerEvent& event);
    void EndPress();
    void ForgetFinger();
    void CheckCollect();
    void PressChess(Vec2 position);

    Ref<ChessItem> targetChess;
    /// The first object of this press, while the slide is being taught.
    Ref<ChessItem> firistChessItem;
    std::optional<Vec2> lastPos;
    /// The finger that is followed, and the same finger between its release and its click.
    int tempPointId = emptyId, releasedPointId = emptyId;
    bool isPointDown = false;
};

}  // namespace orvandel
