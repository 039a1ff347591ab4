#include "engine/render/Shot.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/ShadeMap.h"

namespace orvandel {
namespace {

/// In pixels.
constexpr float kUnseenShift = 0.5f;

Vec2 ToPixel(Vec4 clip, Vec2 size) { return (Vec2(clip) / clip.w + 1.0f) * 0.5f * size; }

/// Lays every point on the ground, along the light.
Mat4 OntoGround(const Shot& shot) {
    const Vec2 slant = ShadeMap::Slant(shot);
    const float height = shot.ground->height;
    return {{1, 0, 0, 0}, {-slant.x, 0, -slant.y, 0}, {0, 0, 1, 0}, {slant.x * height, height, slant.y * height, 1}};
}

Rect BoundsOf(const std::vector<Shot::Item>& items, const Mat4& toClip, Vec2 size, Vec2 margin) {
    Rect bounds{size, Vec2(0)};
    for (const Shot::Item& item : items) {
        const Mat4 fromMesh = toClip * item.matrix;
        const auto& [low, high] = item.mesh->bounds;
        for (int i = 0; i < 8; ++i) {
            const Vec4 clip = fromMesh * Vec4(glm::mix(low, high, glm::bvec3(i & 1, i & 2, i & 4)), 1);
            if (clip.w <= 0) return {Vec2(0), size};
            bounds = Spanning(bounds, {ToPixel(clip, size) - margin, ToPixel(clip, size) + margin});
        }
    }
    return bounds;
}

bool OnlyTrembled(const Shot::Item& before, Shot::Item after, const Mat4& toClip, Vec2 size) {
    const Mat4 from = toClip * before.matrix, to = toClip * after.matrix;
    after.matrix = before.matrix;
    return after == before && std::ranges::all_of(before.mesh->hull, [&](Vec3 point) {
               const Vec2 shift = ToPixel(to * Vec4(point, 1), size) - ToPixel(from * Vec4(point, 1), size);
               return glm::length(shift) <= kUnseenShift;
           });
}

}  // namespace

Rect Spanning(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect Shot::Reach(Vec2 size) const { return ReachOf(items, contours, size); }

Rect Shot::ReachOf(const std::vector<Item>& some, const std::vector<Contour>& outlines, Vec2 size) const {
    Rect reach = BoundsOf(some, viewProjection, size, Vec2(0));
    for (const Contour& contour : outlines)
        reach = Spanning(reach, BoundsOf(contour.items, viewProjection, size, contour.width * size / 2.0f));
    if (ground)
        reach = Spanning(reach, BoundsOf(some, viewProjection * OntoGround(*this), size, ShadeMap::kSpread * size));
    return Rect{glm::floor(reach.min), glm::ceil(reach.max)}.Intersection({Vec2(0), size});
}

std::pair<Rect, Shot> Shot::ChangeTo(const Shot& wanted, Vec2 size) const {
    Shot shown = wanted;
    std::unordered_map<uint32_t, const Item*> before;
    for (const Item& item : items) before.emplace(item.id, &item);
    std::vector<Item> changed;
    for (Item& item : shown.items) {
        const auto twin = before.find(item.id);
        if (twin == before.end()) {
            changed.push_back(item);
            continue;
        }
        const Item& old = *twin->second;
        before.erase(twin);
        if (OnlyTrembled(old, item, viewProjection, size)) {
            item.matrix = old.matrix;
        } else {
            changed.push_back(old);
            changed.push_back(item);
        }
    }
    for (const auto& [id, gone] : before) changed.push_back(*gone);
    const bool outlined = contours != wanted.contours;
    const Rect reach = Spanning(ReachOf(changed, outlined ? contours : std::vector<Contour>{}, size),
                                ReachOf({}, outlined ? wanted.contours : std::vector<Contour>{}, size));
    return {reach, std::move(shown)};
}

bool Shot::SharesSettingWith(const Shot& other) const {
    return viewProjection == other.viewProjection && background == other.background && ground == other.ground;
}

bool Shot::Resembles(const Shot& other, Vec2 size) const {
    if (!SharesSettingWith(other) || contours != other.contours || items.size() != other.items.size()) return false;
    return std::ranges::all_of(items, [&](const Item& item) {
        const auto twin = std::ranges::find(other.items, item.id, &Item::id);
        return twin != other.items.end() && OnlyTrembled(item, *twin, viewProjection, size);
    });
}

}  // namespace orvandel
