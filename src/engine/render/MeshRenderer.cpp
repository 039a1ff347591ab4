/*
 * Turns a mesh into a flat picture and draws that as one tinted rectangle on the canvas. Painting
 * measures the mesh when needed, works out the rectangle and stops if it is clipped away, then
 * asks the shot cache for a picture at a stepped size. The measurements stay in `fit` between
 * paints.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/ShotCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

constexpr float kSmallestPicture = 32, kLargestPicture = 1024;

/// A few sizes serve all, each a little finer than the screen, so that a growing graphic is seldom drawn afresh.
int PictureSize(float pixels) {
    constexpr float kStepsToDouble = 3;
    const float wanted = std::clamp(pixels * 1.1f, kSmallestPicture, kLargestPicture);
    // Rounds up to a third of a doubling: 100 pixels become 110 with the margin, log2 gives 6.78,
    // and 7 makes 128.
    return RoundToInt(std::exp2(std::ceil(std::log2(wanted) * kStepsToDouble) / kStepsToDouble));
}

}  // namespace

void MeshGraphic::Measure() {
    const Quat turn = FromEuler({-90, 0, 0}) * pose;
    Bounds box{Vec3(kLargestPicture), Vec3(-kLargestPicture)};
    for (const MeshVertex& vertex : mesh->vertices)
        box = {glm::min(box.min, turn * vertex.position), glm::max(box.max, turn * vertex.position)};
    // Replacing the whole fit also puts radius and spinning width back to 0, from which the maxima
    // below grow.
    fit = {mesh, pose, glm::translate(Mat4(1), -box.Center()) * glm::mat4_cast(turn), box.Size()};
    for (const MeshVertex& vertex : mesh->vertices) {
        const Vec3 point = turn * vertex.position - box.Center();
        fit.radius = std::max(fit.radius, glm::length(point));
        fit.spinningWidth = std::max(fit.spinningWidth, 2 * std::hypot(point.x, point.z));
    }
}

void MeshGraphic::Paint(Painter& painter) {
    if (!mesh || mesh->vertices.empty() || color.a <= 0) return;
    // Meshes are compared by address, so vertices altered in place would keep the old fit.
    if (fit.mesh != mesh || fit.pose != pose) Measure();

    // The picture holds the mesh however it is turned, so it is somewhat larger than the rectangle.
    const Node& node = GetNode();
    const float reach = fit.radius * 1.04f;
    // A spinning mesh is fitted by the widest circle it sweeps, so its scale holds steady through
    // the turn.
    const Vec2 room = node.Size() / Vec2(spin != 0 ? fit.spinningWidth : fit.size.x, fit.size.y);
    const Vec2 half = std::min(room.x, room.y) * reach * Vec2(node.WorldScale());
    const Vec2 centre = node.ToWorld(Vec3(node.LocalRect().Center(), 0));
    if (painter.IsClippedAway({centre - glm::abs(half), centre + glm::abs(half)})) return;

    const float spun = static_cast<float>(std::fmod(Time::RealNow() * spin, 360));
    const Shot shot{.viewProjection = glm::orthoLH_NO(-reach, reach, -reach, reach, -reach, reach),
                    .items = {{mesh, glm::mat4_cast(FromEuler({0, spun, 0}) * node.Rotation()) * fit.centring}}};
    const int size = PictureSize(2 * std::max(std::abs(half.x), std::abs(half.y)) * Screen::Scale());
    const Gl::Target& picture = painter.Resource<ShotCache>().Get(painter, *this, shot, glm::ivec2(size));
    // The colour is applied here and is no part of the shot, so a fade needs no different shot.
    painter.DrawRect({picture.color.Id()}, glm::scale(glm::translate(Mat4(1), Vec3(centre, 0)), Vec3(half, 1)),
                     {Vec2(-1), Vec2(1)}, color);
}

}  // namespace orvandel
