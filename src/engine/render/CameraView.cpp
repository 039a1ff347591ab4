// What a `RawImage` shows: the scene as its camera sees it.

#include <glm/ext/matrix_transform.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/ShotCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

/// In canvas units.
constexpr float kBoldestOutline = 9;
/// A see-through picture grows and shrinks in steps of this many pixels, so that it keeps its texture for a while.
constexpr float kSizeStep = 64;

bool Sees(const Camera& camera, const Component& component) {
    return component.IsShown() && camera.layers & Physics::LayerMask(component.GetNode().layer);
}

template <class T>
std::vector<T*> GraphicsBefore(const Camera& camera) {
    std::vector<T*> found = Scene::FindAll<T>();
    std::erase_if(found, [&](T* graphic) {
        return !Sees(camera, *graphic) || graphic->GetNode().template GetInParents<Canvas>();
    });
    return found;
}

std::vector<Shot::Item> ItemsOf(const Camera& camera, const std::vector<MeshRenderer*>& renderers) {
    std::vector<Shot::Item> items;
    for (const MeshRenderer* renderer : renderers) {
        if (!Sees(camera, *renderer) || !renderer->mesh || renderer->color.a <= 0) continue;
        const Collider* collider = renderer->GetNode().Get<Collider>();
        const Mat4 matrix = collider ? collider->DrawnMatrix() : renderer->GetNode().WorldMatrix();
        // A mesh flattened by a zero scale has no volume and its matrix no inverse, so it is
        // skipped.
        if (glm::determinant(glm::mat3(matrix)) == 0) continue;
        items.push_back({renderer->mesh, matrix, renderer->color, renderer->emission, renderer->castsShadow,
                         renderer->GetHandle().slot});
    }
    return items;
}

Shot TakeShot(const Camera& camera) {
    Shot shot{camera.ViewProjection(), camera.GetNode().Rotation(), camera.background,
              ItemsOf(camera, Scene::FindAll<MeshRenderer>())};
    const Vec3 forward = shot.viewRotation * Vec3(0, 0, 1);
    // Nearest first, by the origin of each mesh. The camera's own position would shift all keys
    // alike, so it is left out: for a camera at z = -10 looking along z, items at 0 and 5 get the
    // keys 0 and 5 instead of 10 and 15.
    std::ranges::stable_sort(shot.items, {},
                             [&](const Shot::Item& item) { return glm::dot(Vec3(item.matrix[3]), forward); });

    for (const Outline* outline : Scene::FindAll<Outline>()) {
        if (!outline->IsShown() || outline->dilation <= 0) continue;
        auto items = ItemsOf(camera, outline->GetNode().GetAllInChildren<MeshRenderer>());
        // Clip space is two units wide, hence the 2. A dilation of 0.5 on a canvas 1080 wide gives
        // 2 * 9 * 0.5 / 1080, about 0.0083, which is 4.5 canvas units.
        const Vec2 width = 2 * kBoldestOutline * Clamp01(outline->dilation) / Screen::CanvasSize();
        if (!items.empty()) shot.contours.push_back({std::move(items), outline->color, width});
    }
    // If the camera sees several floors, the last one found wins.
    for (const Floor* floor : Scene::FindAll<Floor>())
        if (Sees(camera, *floor))
            shot.ground = {floor->GetNode().Position().y, floor->color, floor->edgeColor, floor->shadowColor};
    return shot;
}

/// The pixels that the shot's meshes may cover, in whole steps of size.
Rect CoveredPixels(const Shot& shot) {
    const Rect screen{Vec2(0), Screen::Size()};
    const Rect reach = shot.Reach(screen.max);
    if (reach.Empty()) return {};
    const Rect covered = Rect{reach.min - 1.0f, reach.max + 1.0f}.Intersection(screen);
    // The extra pixel makes up for rounding the corner down. A covered width of 79.7 gives 80.7,
    // so two steps or 128 pixels, unless the screen is smaller.
    const Vec2 size = glm::min(glm::ceil((covered.Size() + 1.0f) / kSizeStep) * kSizeStep, screen.max);
    // Moved back where the rounded size would stick out of the screen.
    const Vec2 corner = glm::min(glm::floor(covered.min), screen.max - size);
    return {corner, corner + size};
}

/// Takes clip space to the part of it that `part` names, from (0, 0) to (1, 1).
Mat4 Into(const Rect& part) {
    // For the right half, (0.5, 0) to (1, 1), x is scaled by 0.5 and moved by 0.5, so -1 to 1
    // becomes 0 to 1.
    return glm::scale(glm::translate(Mat4(1), Vec3(part.Center() * 2.0f - 1.0f, 0)), Vec3(part.Size(), 1));
}

/// The shot that a picture shows, and the pixels of the screen that it covers.
std::pair<Shot, Rect> PictureOf(const Camera& camera, bool hasUnderlay) {
    Shot shot = TakeShot(camera);
    const bool opaque = shot.ground || shot.background.a >= 1;
    const bool fillsPicture = opaque || hasUnderlay || shot.background.a > 0;
    // A background or an underlay may touch any pixel, while bare meshes need only the part they
    // cover.
    const Rect pixels = fillsPicture ? Rect{Vec2(0), Screen::Size()} : CoveredPixels(shot);
    // An empty part has no size to divide by or invert below.
    if (pixels.Empty()) return {std::move(shot), pixels};
    const Rect part{pixels.min / Screen::Size(), pixels.max / Screen::Size()};
    // The inverse stretches the part over all of clip space. Contour widths are measured there, so
    // they grow with it: a part half as wide doubles them, and they look the same on the screen.
    shot.viewProjection = glm::inverse(Into(part)) * shot.viewProjection;
    for (Shot::Contour& contour : shot.contours) contour.width /= part.Size();
    return {std::move(shot), pixels};
}

// True only if the picture could go to the screen just as it is: no tint, fade or grey, and
// corners within a tenth of a pixel of the screen's.
bool ShowsPixelForPixel(const RawImage& image, const Painter& painter) {
    const auto isAt = [](Vec2 canvasPoint, Vec2 pixel) {
        return glm::distance(Screen::ToPixels(canvasPoint), pixel) < 0.1f;
    };
    const Node& node = image.GetNode();
    return image.color == kWhite && painter.state.alpha == 1 && !painter.state.grey &&
           isAt(node.ToWorld(Vec3(node.LocalRect().min, 0)), Vec2(0)) &&
           isAt(node.ToWorld(Vec3(node.LocalRect().max, 0)), Screen::Size());
}

template <class T>
void PaintAll(Painter& painter, const std::vector<T*>& graphics, const Painter::State& state) {
    const Painter::State before = std::exchange(painter.state, state);
    for (T* graphic : graphics) graphic->Paint(painter);
    painter.state = before;
}

}  // namespace

void RawImage::Paint(Painter& painter) {
    const Rect area = GetNode().WorldRect();
    if (!camera || !camera->IsShown() || color.a <= 0 || painter.IsClippedAway(area)) return;
    const Mat4 viewProjection = camera->ViewProjection();

    std::vector<LineRenderer*> lines = GraphicsBefore<LineRenderer>(*camera);
    // Lines too short to draw must not count, as an underlay forces a picture of the whole screen.
    std::erase_if(lines, [](const LineRenderer* line) { return line->points.size() < 2; });
    std::function<void()> underlay;
    if (!lines.empty()) {
        // The camera's full projection fits here because an underlay makes `PictureOf` keep the
        // whole screen. The lambda captures by reference, so it must not outlive this call.
        underlay = [&] {
            PaintAll(
                painter, lines,
                {.clip = {-Screen::CanvasSize() * 0.5f, Screen::CanvasSize() * 0.5f}, .projection = viewProjection});
            painter.Flush();
        };
    }

    auto [shot, pixels] = PictureOf(*camera, underlay != nullptr);
    // Worked out before `shot` is moved from below.
    const bool opaque = shot.ground || shot.background.a >= 1;
    if (!pixels.Empty()) {
        const Rect part{pixels.min / Screen::Size(), pixels.max / Screen::Size()}, whole = GetNode().LocalRect();
        ShotCache& cache = painter.Resource<ShotCache>();
        if (opaque && cache.IsSoftware() && ShowsPixelForPixel(*this, painter)) {
            cache.Show(painter, *this, std::move(shot), area, underlay);
        } else {
            const Gl::Target& picture = cache.Get(painter, *this, std::move(shot), pixels.Size(), underlay);
            painter.DrawRect({picture.color.Id()}, GetNode().WorldMatrix(),
                             {whole.min + part.min * whole.Size(), whole.min + part.max * whole.Size()}, color,
                             opaque ? Blend::Opaque : Blend::Normal);
        }
    }

    // Particles fly over the finished picture, so they never make it stale.
    Painter::State over = painter.state;
    over.clip = over.clip.Intersection(area);
    over.alpha *= color.a;
    // Canvas coordinates have their origin in the middle, hence the 0.5. On a canvas 1080 wide an
    // area from -270 to 270 becomes 0.25 to 0.75, and the camera's whole view is squeezed into it.
    over.projection =
        Into({area.min / Screen::CanvasSize() + 0.5f, area.max / Screen::CanvasSize() + 0.5f}) * viewProjection;
    PaintAll(painter, GraphicsBefore<ParticleSystem>(*camera), over);
}

// Only a picture with a ground has work to do ahead, and such a picture covers the screen whatever lies beneath it.
void RawImage::Foresee(Painter& painter) {
    if (!camera || !camera->IsShown() || color.a <= 0) return;
    if (const auto [shot, pixels] = PictureOf(*camera, false); shot.ground)
        painter.Resource<ShotCache>().Foresee(*this, shot, pixels.Size());
}

}  // namespace orvandel
