#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

/// Looks along its node's z axis at the meshes, lines and particles outside the canvases. A `RawImage` shows its
/// picture.
class Camera final : public Component {
public:
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// A pixel, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec3 point) const;
    Mat4 ViewProjection() const;

    /// Vertical, on a 9:16 screen. A taller screen keeps that width, a squarer one that height, as the canvas does.
    float fieldOfView = 30;
    float nearPlane = 1, farPlane = 40;
    /// With a transparent one, and no `Floor` in sight, the camera draws straight over what the canvas has drawn so
    /// far.
    Color background = kBlack;
    /// One bit for each layer of nodes that it sees.
    uint32_t layers = ~0u;
};

}  // namespace orvandel
