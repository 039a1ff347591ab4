/*
 * Keeps parts of the level's scene in step with one another. Some links are made once, at
 * creation, and TrackBed renews its own each frame. TrayAnchor moves the tray only when Fit is
 * called.
 */
#include "play/field/FieldTools.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "play/field/TrayPitch.h"

namespace orvandel {

void CameraTexture::OnCreate() {
    cameraTargetImg->camera = GetNode().Get<Camera>();
    cameraTargetImg->color = kWhite;
}

void TrayAnchor::Fit() {
    const Vec2 first = Screen::ToPixels(firstSlot->Position());
    const Vec2 second = Screen::ToPixels(secondSlot->Position());
    // The tray floats at the one distance from the camera at which its pitch looks like that of the slots.
    const float pitchAtOne = camera->ScreenToWorld(second, 1).x - camera->ScreenToWorld(first, 1).x;
    // The width between two fixed pixels grows in proportion to the distance from the camera. If
    // the slots are 0.11 apart at distance 1, the root goes to 0.55 / 0.11 = 5. The slots must
    // differ in x, or the divisor is zero.
    GetNode().SetPosition(camera->ScreenToWorld(first, kTrayPitch / pitchAtOne));
}

void TrackBed::OnFrame() {
    // An empty line has no front point, so the road and the entrance stay as they were.
    if (line->points.empty()) return;
    for (const Ref<LineRenderer>& layer : layers) layer->points = line->points;
    entrance->SetPosition(line->points.front());
}

void OpenColliderTool::OnCreate() {
    GetNode().Get<Collider>()->onTriggerExit.Subscribe(*this, [](Collider& other) { other.SetTrigger(false); });
}

void ItemAddLightMoving::SetMaterial(Color color) {
    material = color;
    if (auto* renderer = GetNode().GetInChildren<MeshRenderer>()) renderer->color = color;
}

}  // namespace orvandel
