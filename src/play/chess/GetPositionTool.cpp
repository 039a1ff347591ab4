/*
 * Casts a ray from the play camera through the centre of an interface rectangle to find the floor
 * beneath it.
 */
#include "play/chess/GetPositionTool.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

PerRun<Ref<Camera>> playCamera;

const Camera* FindPlayCamera() {
    // The camera is kept for the run, and searched for again whenever the reference is empty.
    if (!*playCamera) {
        if (const Node* node = Scene::FindNamed("Play Camera")) *playCamera = node->Get<Camera>();
    }
    return playCamera->Get();
}

}  // namespace

Vec3 GetPositionTool::GetWorldPosition(const Node& rectTransform) {
    const Camera* camera = FindPlayCamera();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay(Screen::ToPixels(rectTransform.WorldRect().Center()));
    // The ray also meets objects above the floor, so the hits are searched for the plane by name.
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        if (hit.collider->GetNode().name == "Plane") return hit.point;
    }
    return Vec3(0);
}

}  // namespace orvandel
