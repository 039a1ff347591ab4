/*
 * Finds what a finger could pick by casting rays from the play camera. Look sends a grid of them
 * over the area where the objects lie, notes for each object the pixels at which it is met first,
 * and chooses one that the interface leaves open. Cover follows rays on through the heap and
 * collects what they pass before they reach the object.
 */
#include "drive/bot/BoardView.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/GameManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/field/FieldLayers.h"
#include "play/session/GamePlay.h"
#include "play/session/RayCast.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel::BoardView {
namespace {

/// In canvas units, no object reaches further from its centre.
constexpr float kLargestRadius = 150;
// The plane is included so that it stops a ray: an object beneath the floor is not seen through
// it.
constexpr uint32_t kTappable = Physics::LayerMask(FieldLayer::kPlane) | Physics::LayerMask(FieldLayer::kChess);

const Camera& PlayCamera() { return *GameManager::Instance().playCamera; }

Vec2 PixelOf(Vec3 point) { return glm::round(Vec2(PlayCamera().WorldToScreen(point))); }

Rect AreaAround(const std::vector<SeenObject>& objects) {
    const float margin = kLargestRadius * Screen::Scale();
    // Starts inside out, so that the first object sets both corners. At a scale of 0.5 the margin
    // is 75 pixels, and a lone object at (300, 400) gives (225, 325) to (375, 475).
    Rect area{Screen::Size(), Vec2(0)};
    for (const SeenObject& object : objects)
        area = {glm::min(area.min, object.pixel - margin), glm::max(area.max, object.pixel + margin)};
    return area.Intersection({Vec2(0), Screen::Size()});
}

/// The pixel nearest to the middle of them all that no part of the interface covers.
std::optional<Vec2> SafestOf(std::vector<Vec2> pixels) {
    Vec2 middle(0);
    for (Vec2 pixel : pixels) middle += pixel / static_cast<float>(pixels.size());
    // A stable sort keeps equally near pixels in the order of the scan, so the same view gives the
    // same choice. An empty list passes through unharmed and ends as no pixel.
    std::ranges::stable_sort(pixels, {}, [middle](Vec2 pixel) { return glm::distance(pixel, middle); });
    const auto open = std::ranges::find_if(pixels, IsOpenAt);
    return open == pixels.end() ? std::nullopt : std::optional(*open);
}

// Nothing means that the ray misses the object; an empty list means that it meets the object with
// no other above it. This relies on the hits coming nearest first.
std::optional<std::vector<ChessItem*>> CoverAt(const ChessItem& chess, Vec2 pixel) {
    std::vector<ChessItem*> above;
    for (const RaycastHit& hit :
         Physics::RaycastAll(PlayCamera().ScreenPointToRay(pixel), Physics::kUnlimited, kTappable)) {
        ChessItem* found = hit.collider->GetNode().Get<ChessItem>();
        if (found == &chess) return above;
        // A hit on the plane carries no ChessItem and is not counted as cover.
        if (found) above.push_back(found);
    }
    return std::nullopt;
}

}  // namespace

const ChessItem* ObjectAt(Vec2 pixel) {
    const auto hit = Physics::Raycast(PlayCamera().ScreenPointToRay(pixel), Physics::kUnlimited, kTappable);
    return hit ? hit->collider->GetNode().Get<ChessItem>() : nullptr;
}

std::vector<SeenObject> Look(float raySpacing) {
    const GamePlay* play = GamePlay::Existing();
    if (!play || !play->BoardBuilder()) return {};
    std::vector<SeenObject> objects;
    for (const Ref<ChessItem>& chess : play->BoardBuilder()->allChess)
        objects.push_back({chess, chess->id, PixelOf(chess->GetNode().Position())});

    std::unordered_map<const ChessItem*, std::vector<Vec2>> shownAt;
    const Rect area = AreaAround(objects);
    // At a scale of 0.5, a spacing of 16 units makes 8 pixels. Below one pixel the floor further
    // down would only test the same pixels again.
    const float step = std::max(1.0f, raySpacing * Screen::Scale());
    for (float y = area.min.y; y < area.max.y; y += step) {
        for (float x = area.min.x; x < area.max.x; x += step) {
            const Vec2 pixel = glm::floor(Vec2(x, y));
            if (const ChessItem* chess = ObjectAt(pixel)) shownAt[chess].push_back(pixel);
        }
    }

    for (SeenObject& object : objects) {
        // An object that cannot be taken keeps its centre and stays unreachable, even where it is
        // in plain view.
        if (!object.chess->CanBeTaken()) continue;
        // An object that no ray met gets a new, empty list here, which leads to no pixel.
        const std::optional<Vec2> pixel = SafestOf(std::move(shownAt[object.chess.Get()]));
        object.reachable = pixel.has_value();
        object.pixel = pixel.value_or(object.pixel);
    }
    return objects;
}

// Probes the centre and four points 0.18 to its sides, and keeps the shortest cover; on a tie the
// earlier probe stays. Probes that miss the object are left out, and if all of them miss, the
// result is empty as well.
std::vector<ChessItem*> Cover(const ChessItem& chess) {
    constexpr Vec3 kProbes[] = {{0, 0, 0}, {0.18f, 0, 0}, {-0.18f, 0, 0}, {0, 0, 0.18f}, {0, 0, -0.18f}};
    std::optional<std::vector<ChessItem*>> thinnest;
    for (Vec3 offset : kProbes) {
        auto cover = CoverAt(chess, PixelOf(chess.GetNode().Position() + offset));
        if (cover && (!thinnest || cover->size() < thinnest->size())) thinnest = std::move(cover);
    }
    return thinnest.value_or(std::vector<ChessItem*>());
}

std::vector<int> TrayKinds() {
    std::vector<int> kinds;
    if (const GamePlay* play = GamePlay::Existing(); play && play->BufferManager()) {
        for (const Ref<ChessItem>& chess : play->BufferManager()->chessList) kinds.push_back(chess->id);
    }
    return kinds;
}

// Presses for the board land on the node that holds RayCast. Any other target means that something
// of the interface is in front.
bool IsOpenAt(Vec2 pixel) {
    const Node* target = Input::PressTarget(pixel);
    return target && target->Get<RayCast>();
}

}  // namespace orvandel::BoardView
