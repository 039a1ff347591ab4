/*
 * Follows one finger over the board's picture and keeps at most one object lifted, in targetChess.
 * Presses and drags pass through the ScreenPoint overloads into CastMiniMapRayToWorld, which swaps
 * the lifted object, and a release ends in CheckCollect, which collects it or drops it. CircleHelp
 * uses the same path with its moving hand, and while it is showing nothing is collected. A release
 * must be handled before its click, because OnClick compares the finger with the id that OnRelease
 * noted.
 */
#include "play/session/RayCast.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/field/FieldLayers.h"
#include "play/session/GamePlay.h"
#include "play/tutorial/CircleHelp.h"

namespace orvandel {
namespace {

/// Pixels that a finger must slide before it can lift another object.
constexpr float kSlideStep = 20;
constexpr float kClickRayLength = 50;
// The ground is included so that sliding onto bare floor counts as a hit and drops the lifted
// object. The walls are left out, so they cannot stand in the ray's way.
constexpr uint32_t kTappable = Physics::LayerMask(FieldLayer::kPlane) | Physics::LayerMask(FieldLayer::kChess);

}  // namespace

void RayCast::OnPress(const PointerEvent& event) {
    // A second finger is ignored while one is followed, except during the lesson, when the newest
    // press takes over.
    if (tempPointId != emptyId && !CircleHelp::IsShowing()) return;
    isPointDown = true;
    tempPointId = event.id;
    GamePlay::Instance().ResetAutoTipTime();
    ScreenPoint(event);
}

void RayCast::ScreenPoint(const PointerEvent& event) {
    // Measured from the last accepted point, not from the last event: after (100, 100), a move to
    // (115, 100) is ignored and one to (121, 100) is cast. With no last point, as after a press
    // has ended, the first cast goes ahead at once.
    if (lastPos && glm::distance(*lastPos, event.position) < kSlideStep) return;
    lastPos = event.position;
    if (event.id == tempPointId) ScreenPoint(event.position);
}

void RayCast::ScreenPoint(Vec2 screenPoint) {
    const Rect rect = GetNode().LocalRect();
    const Vec2 local = GetNode().ToLocal(Screen::ToCanvas(screenPoint));
    const Vec2 share = (local - rect.min) / rect.Size();
    // A finger beyond the picture's edge is read as being on the edge. With a rect from -200 to
    // 200, a local x of 100 gives 0.75 and one of 250 gives 1.
    CastMiniMapRayToWorld(Clamp01(share.x), Clamp01(share.y));
}

ChessItem* RayCast::CastMiniMapRayToWorld(float u, float v) {
    const Ray ray = portalCamera->ScreenPointToRay(Vec2(u, v) * Screen::Size());
    const auto hit = Physics::Raycast(ray, Physics::kUnlimited, kTappable);
    // A ray that meets nothing leaves the lifted object as it is, unlike one that meets the
    // ground.
    if (!hit) return nullptr;
    ChessItem* chess = hit->collider->GetNode().Get<ChessItem>();
    if (!chess || !chess->CanBeTaken()) {
        ResetTarget();
        return nullptr;
    }

    // This comes before the check of IsShowing below, because EndTouch(true) can finish the
    // lesson. StartTouch would otherwise mark the finger as touching again just after it ended.
    if (targetChess != chess) {
        ResetTarget();
        if (firistChessItem && firistChessItem != chess) CircleHelp::Instance().EndTouch(true);
    }
    // The lesson's hand casts rays too, so isPointDown tells the player's finger from the hand.
    if (CircleHelp::IsShowing() && isPointDown) {
        CircleHelp::Instance().StartTouch();
        if (!firistChessItem) firistChessItem = chess;
    }
    targetChess = chess;
    chess->Touch(true, false);
    return chess;
}

void RayCast::ResetTarget() {
    if (targetChess) targetChess->OutTouch();
    targetChess = nullptr;
}

void RayCast::OnRelease(const PointerEvent& event) {
    // Freed here, because a finger that is lifted over a button brings no click.
    releasedPointId = event.id == tempPointId ? std::exchange(tempPointId, emptyId) : emptyId;
    // The press ends first, so the lesson knows that the finger is gone before CheckCollect asks
    // whether it is still showing.
    EndPress();
    CheckCollect();
}

void RayCast::EndPress() {
    if (firistChessItem) CircleHelp::Instance().EndTouch(false);
    firistChessItem = nullptr;
    lastPos.reset();
    isPointDown = false;
}

void RayCast::CheckCollect() {
    if (!targetChess || CircleHelp::IsShowing()) return;
    // With clicking switched off the object is not collected, but it is still dropped below.
    if (*isCanClick) GamePlay::Instance().AddChess(*targetChess);
    ResetTarget();
}

void RayCast::OnClick(const PointerEvent& event) {
    if (CircleHelp::IsShowing() || event.id != releasedPointId) return;
    if (*isCanClick) PressChess(event.position);
}

void RayCast::PressChess(Vec2 position) {
    const auto hit = Physics::Raycast(portalCamera->ScreenPointToRay(position), kClickRayLength, kTappable);
    if (!hit) return;
    GamePlay& play = GamePlay::Instance();
    ChessItem* hitChess = hit->collider->GetNode().Get<ChessItem>();
    ChessItem* meant = play.BoardBuilder()->CheckNearBuffChess(hit->point, hitChess);
    if (!meant || meant != hitChess) ResetTarget();
    if (targetChess) play.AddChess(*meant);
}

void RayCast::OnDragEnd(const PointerEvent& event) {
    if (event.id == tempPointId) tempPointId = emptyId;
    ResetTarget();
}

void RayCast::OnPause(bool paused) {
    if (paused) ForgetFinger();
}

// Ends a press without collecting, for a finger that was interrupted rather than lifted: the
// object goes back to its place on the board.
void RayCast::ForgetFinger() {
    tempPointId = emptyId;
    EndPress();
    ResetTarget();
}

}  // namespace orvandel
