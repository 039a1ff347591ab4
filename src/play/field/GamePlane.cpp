/*
 * Finds where the edges of a screen rectangle fall on the floor and stands the walls there. Each
 * move first shifts the border, then sends a ray from the camera through an edge's marker, so the
 * markers must have moved before a wall is placed. A change in the canvas size repeats the whole
 * fit.
 */
#include "play/field/GamePlane.h"

#include "core/config/GlobalConfig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"
#include "play/field/FieldLayers.h"

namespace orvandel {
namespace {

constexpr float kWallRayLength = 20;
constexpr float kNewPropListRoom = -150;

/// The height of the notch, in canvas units.
float HeadSpace() { return (Screen::Size().y - Screen::SafeArea().max.y) / Screen::Scale(); }

}  // namespace

void GamePlane::OnCreate() {
    borderHelpL = border->Find("Left");
    borderHelpR = border->Find("Right");
    borderHelpT = border->Find("Top");
    borderHelpB = border->Find("Bottom");
    // Each fit starts again from these template values, so the room for the notch is not taken off
    // twice.
    templateSize = originSize = border->SizeDelta();
    templatePos = originPos = border->AnchoredPosition();
}

void GamePlane::OnFirstFrame() { FitToScreen(); }

void GamePlane::OnFrame() {
    if (fittedCanvas != border->Parent()->Size()) FitToScreen();
}

void GamePlane::FitToScreen() {
    fittedCanvas = border->Parent()->Size();
    const Vec2 room(0, HeadSpace() / 2);
    originSize = templateSize - room;
    originPos = templatePos - room;

    ShiftBorder(0);
    PlaceWall(*leftWall, *borderHelpL);
    PlaceWall(*bottomWall, *borderHelpB);
    PlaceWall(*rightWall, *borderHelpR);
    // The border holds one shift at a time. This one serves the bottom wall alone, and RefreshTop
    // then replaces it with the remembered topFix, so the top wall keeps its room through a refit.
    if (GlobalConfig::GetGameConfig().is_new_proplist) RefreshBottom(kNewPropListRoom);
    RefreshTop(topFix);
    onRefitted.Raise();
}

void GamePlane::RefreshTop(float fixY) {
    topFix = fixY;
    ShiftBorder(fixY);
    PlaceWall(*topWall, *borderHelpT);
}

void GamePlane::RefreshBottom(float fixY) {
    ShiftBorder(fixY);
    PlaceWall(*bottomWall, *borderHelpB);
}

// Counts from the fitted origin, so calls do not add up. For -150 the shift is (0, -75): the
// border becomes 75 units taller and its anchored position rises by 75.
void GamePlane::ShiftBorder(float fixY) {
    const Vec2 shift(0, fixY / 2);
    border->SetSizeDelta(originSize - shift);
    border->SetAnchoredPosition(originPos - shift);
}

void GamePlane::PlaceWall(Node& wall, const Node& marker) {
    const Ray ray = playCamera->ScreenPointToRay(Screen::ToPixels(marker.Position()));
    // The mask lets the ray pass through the heap to the floor. A ray that finds no floor within
    // its length leaves the wall where it was.
    if (const auto hit = Physics::Raycast(ray, kWallRayLength, Physics::LayerMask(FieldLayer::kPlane)))
        wall.SetPosition(hit->point);
}

void GamePlane::VerticalWall() {
    for (const Ref<Node>& wall : {topWall, leftWall, rightWall, bottomWall}) wall->SetRotation(kNoRotation);
}

void GamePlane::OriginWall() {
    topWall->SetEuler({-1, 0, 0});
    leftWall->SetEuler({0, 0, -8});
    rightWall->SetEuler({0, 0, 8});
}

}  // namespace orvandel
