/*
 * Converts between pixels, rays and points in the world. All of it rests on `Opening` and the
 * node's position and rotation, so picking and drawing agree; the node's scale plays no part.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

/// Half the picture's width and height, one unit in front of the camera.
Vec2 Opening(float fieldOfView) {
    return Screen::CanvasSize() / Screen::kReferenceSize.y * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 side = (pixel / Screen::Size() * 2.0f - 1.0f) * Opening(fieldOfView);
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(Vec3(side, 1))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the camera would divide by zero, so it lands in the middle; a point
    // behind is mirrored and shows by its negative z.
    const Vec2 side = seen.z == 0 ? Vec2(0) : Vec2(seen) / (seen.z * Opening(fieldOfView));
    return {(side + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    const Vec2 side = (pixel / Screen::Size() * 2.0f - 1.0f) * Opening(fieldOfView);
    return GetNode().Position() + GetNode().Rotation() * Vec3(side, 1) * distance;
}

Vec2 Camera::WorldToViewport(Vec3 point) const { return Vec2(WorldToScreen(point)) / Screen::Size(); }

Mat4 Camera::ViewProjection() const {
    const Vec2 half = Opening(fieldOfView) * nearPlane;
    Mat4 view = glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
    // The rotation is in place already, so this turns the negated position and stores it as the
    // translation.
    view[3] = view * Vec4(-GetNode().Position(), 1);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
}

}  // namespace orvandel
