/*
 * Works out which pixels of a picture must be drawn again when its shot changes, and whether a
 * change is too small to see. `ChangeTo` matches items by id and sorts them into changed and kept;
 * `ReachOf` bounds the changed ones with their contours and shadows, and `InShadowsOf` adds the
 * kept triangles whose light those shadows alter. Bounds are projected boxes, so they may be
 * larger than needed. The comparisons look through this shot's own view, so both shots must share
 * it.
 */
#include "engine/render/Shot.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/ShadeMap.h"

namespace orvandel {
namespace {

/// In pixels.
constexpr float kUnseenShift = 0.5f;

// Maps -1 to 0 and 1 to the full size, so a clip position of 0 lands in the middle.
Vec2 ToPixel(Vec4 clip, Vec2 size) { return (Vec2(clip) / clip.w + 1.0f) * 0.5f * size; }

/// Lays every point on the ground, along the light.
Mat4 OntoGround(const Shot& shot) {
    // Needs a ground; the callers check for one first.
    const Vec2 slant = ShadeMap::Slant(shot);
    const float height = shot.ground->height;
    // A point at height y moves by the slant times (y - height) and ends at the ground's height: 2
    // units up with a slant of 0.75, it moves back 1.5 along x.
    return {{1, 0, 0, 0}, {-slant.x, 0, -slant.y, 0}, {0, 0, 1, 0}, {slant.x * height, height, slant.y * height, 1}};
}

/// How far along its normal a corner of a mesh looks up the shade beneath it, in the mesh's units, as the lit vertex
/// shader does.
constexpr float kShadeLookout = 0.015f;

Rect BoundsOf(const std::vector<Shot::Item>& items, const Mat4& toClip, Vec2 size, Vec2 margin, float grown = 0) {
    // Starts inside out, so that the first corner inside the picture sets both ends.
    Rect bounds{size, Vec2(0)};
    for (const Shot::Item& item : items) {
        const Mat4 fromMesh = toClip * item.matrix;
        const Vec3 low = item.mesh->bounds.min - grown, high = item.mesh->bounds.max + grown;
        for (int i = 0; i < 8; ++i) {
            // The bits of `i` pick the low or high side on each axis: 5 takes high x, low y and
            // high z.
            const Vec4 clip = fromMesh * Vec4(glm::mix(low, high, glm::bvec3(i & 1, i & 2, i & 4)), 1);
            // A corner behind the eye has no usable pixel, so the whole picture is taken instead.
            if (clip.w <= 0) return {Vec2(0), size};
            bounds = Spanning(bounds, {ToPixel(clip, size) - margin, ToPixel(clip, size) + margin});
        }
    }
    return bounds;
}

bool Touch(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max) && glm::lessThanEqual(b.min, a.max));
}

/// Where `matrix` takes a point, in pixels of a picture of that size; nothing for a point behind the eye.
std::optional<Vec2> PixelOf(const Mat4& matrix, Vec3 point, Vec2 size) {
    const float w = matrix[0][3] * point.x + matrix[1][3] * point.y + matrix[2][3] * point.z + matrix[3][3];
    if (w <= 0) return std::nullopt;
    const Vec2 clip =
        Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[2]) * point.z + Vec2(matrix[3]);
    return (clip / w + 1.0f) * 0.5f * size;
}

/// The pixels of those triangles of `item` that look up their light in one of `shadows`, on the ground beneath them.
Rect ShadedTriangles(const Shot::Item& item, const Mat4& toClip, const Mat4& toGround, const std::vector<Rect>& shadows,
                     Vec2 size) {
    const Rect whole{Vec2(0), size};
    const Mat4 fromMesh = toClip * item.matrix, toShade = toGround * item.matrix;
    const std::vector<MeshVertex>& corners = item.mesh->vertices;
    std::vector<Vec2> shades(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Vec2> shade =
            PixelOf(toShade, corners[i].position + corners[i].normal * kShadeLookout, size);
        if (!shade) return whole;
        shades[i] = *shade;
    }
    // Corners are shared between triangles; this projects each at most once.
    std::vector<bool> spanned(corners.size());
    Rect reach{size, Vec2(0)};
    const std::vector<uint16_t>& indices = item.mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = shades[indices[i]], b = shades[indices[i + 1]], c = shades[indices[i + 2]];
        // A shadow can cross a triangle without covering any of its corners, so the box around all
        // three lookups is tested.
        const Rect lookups{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        if (std::ranges::none_of(shadows, [&](const Rect& shadow) { return Touch(shadow, lookups); })) continue;
        for (size_t j = i; j < i + 3; ++j) {
            if (spanned[indices[j]]) continue;
            spanned[indices[j]] = true;
            const std::optional<Vec2> pixel = PixelOf(fromMesh, corners[indices[j]].position, size);
            if (!pixel) return whole;
            reach = Spanning(reach, {*pixel, *pixel});
        }
    }
    return reach;
}

bool OnlyTrembled(const Shot::Item& before, Shot::Item after, const Mat4& toClip, Vec2 size) {
    const Mat4 from = toClip * before.matrix, to = toClip * after.matrix;
    // With the matrices made equal, the comparison below covers everything but the movement.
    // `after` is a copy, so the caller's item keeps its own matrix.
    after.matrix = before.matrix;
    return after == before && std::ranges::all_of(before.mesh->hull, [&](Vec3 point) {
               // A shift of (0.3, 0.3) pixels has length 0.42 and passes; (0.4, 0.4) has 0.57 and
               // does not.
               const Vec2 shift = ToPixel(to * Vec4(point, 1), size) - ToPixel(from * Vec4(point, 1), size);
               return glm::length(shift) <= kUnseenShift;
           });
}

}  // namespace

Rect Spanning(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect Shot::Reach(Vec2 size) const { return ReachOf(items, contours, size); }

Rect Shot::ReachOf(const std::vector<Item>& some, const std::vector<Contour>& outlines, Vec2 size) const {
    Rect reach = BoundsOf(some, viewProjection, size, Vec2(0));
    // Clip space is 2 wide, so a contour width of 0.02 is 4 pixels in a picture of 400.
    for (const Contour& contour : outlines)
        reach = Spanning(reach, BoundsOf(contour.items, viewProjection, size, contour.width * size / 2.0f));
    if (ground)
        reach = Spanning(reach, BoundsOf(some, viewProjection * OntoGround(*this), size, ShadeMap::kSpread * size));
    // Rounds outwards, so that pixels touched only in part are drawn too.
    return Rect{glm::floor(reach.min), glm::ceil(reach.max)}.Intersection({Vec2(0), size});
}

std::pair<Rect, Shot> Shot::ChangeTo(const Shot& wanted, Vec2 size) const {
    Shot shown = wanted;
    std::unordered_map<uint32_t, const Item*> before;
    for (const Item& item : items) before.emplace(item.id, &item);
    std::vector<Item> changed, kept;
    for (Item& item : shown.items) {
        const auto twin = before.find(item.id);
        if (twin == before.end()) {
            changed.push_back(item);
            continue;
        }
        const Item& old = *twin->second;
        // What is left in `before` after the loop are the items that have gone.
        before.erase(twin);
        if (OnlyTrembled(old, item, viewProjection, size)) {
            // Keeping the shown matrix stops small movements from adding up unseen. With steps of
            // 0.2 pixels the third is 0.6 from what is shown, and the item is drawn anew.
            item.matrix = old.matrix;
            kept.push_back(item);
        } else {
            // The old place must be uncovered and the new one drawn, so both count.
            changed.push_back(old);
            changed.push_back(item);
        }
    }
    for (const auto& [id, gone] : before) changed.push_back(*gone);
    const bool outlined = contours != wanted.contours;
    // Old and new contours both count if they differ at all; unchanged ones add nothing here.
    const Rect reach = Spanning(ReachOf(changed, outlined ? contours : std::vector<Contour>{}, size),
                                ReachOf({}, outlined ? wanted.contours : std::vector<Contour>{}, size));
    return {InShadowsOf(changed, kept, size, reach), std::move(shown)};
}

Rect Shot::InShadowsOf(const std::vector<Item>& changed, const std::vector<Item>& kept, Vec2 size, Rect reach) const {
    if (!ground) return reach;
    const Rect whole{Vec2(0), size};
    const Mat4 toGround = viewProjection * OntoGround(*this);
    std::vector<Rect> shadows, near;
    // `changed` holds moved items at both their places, so this covers the shadows that fell as
    // well as those that fall now.
    for (const Item& item : changed)
        if (item.castsShadow) shadows.push_back(BoundsOf({item}, toGround, size, ShadeMap::kSpread * size));
    for (const Item& item : kept) {
        // What is drawn again anyway needs no closer look.
        const Rect shown = BoundsOf({item}, viewProjection, size, Vec2(0)).Intersection(whole);
        // `reach` grows as the loop goes on, so later items are more likely to be skipped.
        if (Spanning(shown, reach) == reach) continue;
        // The box is grown because lookups start a little off the surface, along the normals. The
        // blur's spread is already in `shadows`.
        const Rect lookups = BoundsOf({item}, toGround, size, Vec2(0), kShadeLookout);
        near.clear();
        std::ranges::copy_if(shadows, std::back_inserter(near),
                             [&](const Rect& shadow) { return Touch(shadow, lookups); });
        // Going through the triangles is the costly step, so it is left to items whose box touches
        // a shadow.
        if (!near.empty()) reach = Spanning(reach, ShadedTriangles(item, viewProjection, toGround, near, size));
    }
    return Rect{glm::floor(reach.min), glm::ceil(reach.max)}.Intersection(whole);
}

bool Shot::SharesSettingWith(const Shot& other) const {
    return viewProjection == other.viewProjection && background == other.background && ground == other.ground;
}

bool Shot::Resembles(const Shot& other, Vec2 size) const {
    // Ids are unique within a shot, so with equal counts, finding a twin for each item also proves
    // that the other shot has no extra ones.
    if (!SharesSettingWith(other) || contours != other.contours || items.size() != other.items.size()) return false;
    return std::ranges::all_of(items, [&](const Item& item) {
        // Items are matched by id, so a mere change in their order does not count as a difference.
        const auto twin = std::ranges::find(other.items, item.id, &Item::id);
        return twin != other.items.end() && OnlyTrembled(item, *twin, viewProjection, size);
    });
}

}  // namespace orvandel
