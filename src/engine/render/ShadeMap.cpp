/*
 * Rasterises item shadows on the processor into a small grid of cells, each holding a darkness and
 * a height. `Build` depends on its order: `Frame` sets `fromWorld`, `OutlineOf` reads it to turn
 * each caster into a many-sided outline, `Stamp` writes the outlines row by row, and `Blur`
 * softens the cells before they become texels.
 */
#include "engine/render/ShadeMap.h"

#include <functional>
#include <limits>

#include "engine/base/WorkerPool.h"

namespace orvandel {
namespace {

constexpr Vec2 kSize{ShadeMap::kWidth, ShadeMap::kHeight};
constexpr float kHuge = std::numeric_limits<float>::max();

/// An outline is kept as its extent along these directions, the first two being the map's own axes.
constexpr std::array<Vec2, 8> kAxes{{{1, 0},
                                     {0, 1},
                                     {0.707f, 0.707f},
                                     {0.707f, -0.707f},
                                     {0.924f, 0.383f},
                                     {0.924f, -0.383f},
                                     {0.383f, 0.924f},
                                     {0.383f, -0.924f}}};
/// Below this many shadows, waking the helpers costs more than they save.
constexpr size_t kFewestShared = 16;

void ForEach(WorkerPool* helpers, size_t count, const std::function<void(size_t)>& job) {
    if (helpers)
        helpers->ForEach(count, job);
    else
        for (size_t i = 0; i < count; ++i) job(i);
}

}  // namespace

// A light towards (0.6, 0.8, 0) gives (0.75, 0). Taking its height as at least 0.5 keeps a low
// light from stretching shadows without end.
Vec2 ShadeMap::Slant(const Shot& shot) {
    const Vec3 light = shot.ToLight();
    return Vec2(light.x, light.z) / std::max(light.y, 0.5f);
}

// Each cell takes the darkest of the shadows that cover it, so the rows can be stamped apart, each with every outline.
void ShadeMap::Build(const Shot& shot, WorkerPool* helpers) {
    Frame(shot);
    casters.clear();
    for (const Shot::Item& item : shot.items)
        if (item.castsShadow) casters.push_back(&item);
    if (casters.size() < kFewestShared) helpers = nullptr;
    outlines.resize(casters.size());
    ForEach(helpers, casters.size(), [&](size_t i) { outlines[i] = OutlineOf(*casters[i]); });
    cells.assign(kWidth * kHeight, Vec2(0));
    ForEach(helpers, kHeight, [&](size_t y) {
        for (const Outline& outline : outlines) Stamp(outline, static_cast<int>(y));
    });
    // Two passes along an axis weigh a cell and its neighbours by 1, 4, 6, 4 and 1 sixteenths.
    for (int stride : {1, kWidth, 1, kWidth}) Blur(stride);
    texels.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) texels[i] = {cells[i].x * 255, cells[i].y * 255, 0, 255};
}

// The map covers the ground that the viewer sees, and a border for the shadows of what stands above it.
void ShadeMap::Frame(const Shot& shot) {
    constexpr float kBorder = 0.5f;
    const float ground = shot.ground->height;
    const Mat4 unproject = glm::inverse(shot.viewProjection);
    Rect area{Vec2(kHuge), Vec2(-kHuge)};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 a = unproject * Vec4(corner, -1, 1), b = unproject * Vec4(corner, 1, 1);
        const Vec3 near = a / a.w, far = b / b.w;
        // A line of sight that ends below the ground is cut where it meets it: from height 10 to
        // -10 over a ground at 0, that is halfway. Otherwise its far end is used.
        const Vec3 seen =
            far.y < std::min(ground, near.y) ? glm::mix(near, far, (near.y - ground) / (near.y - far.y)) : far;
        area = {glm::min(area.min, Vec2(seen.x, seen.z) - kBorder), glm::max(area.max, Vec2(seen.x, seen.z) + kBorder)};
    }
    const Vec2 slant = Slant(shot), scale = 1.0f / area.Size();
    // Shifts a point against the slant by its height above the ground, then scales. At 2 units up
    // with a slant of 0.75, the shadow lies 1.5 units back along x, and z is 2 / 8 = 0.25.
    fromWorld = Mat4({scale.x, 0, 0, 0}, Vec4(-slant * scale, 1 / kTallest, 0), {0, scale.y, 0, 0},
                     Vec4((slant * ground - area.min) * scale, -ground / kTallest, 1));
}

ShadeMap::Outline ShadeMap::OutlineOf(const Shot::Item& item) const {
    const Mat4 toMap = fromWorld * item.matrix;
    Outline outline;
    auto& [low, high, first, last, shade] = outline;
    static_assert(std::tuple_size_v<std::remove_reference_t<decltype(low)>> == kAxes.size());
    // Starting inside out lets the first point set both ends; an empty hull leaves an empty range
    // of cells.
    low.fill(kHuge);
    high.fill(-kHuge);
    float top = toMap[3].z;
    for (Vec3 point : item.mesh->hull) {
        const Vec3 place = toMap * Vec4(point, 1);
        // Whole numbers stand for the centres of cells, as `Stamp` expects.
        const Vec2 cell = Vec2(place) * kSize - 0.5f;
        top = std::max(top, place.z);
        for (size_t i = 0; i < kAxes.size(); ++i) {
            low[i] = std::min(low[i], glm::dot(cell, kAxes[i]));
            high[i] = std::max(high[i], glm::dot(cell, kAxes[i]));
        }
    }
    // Low enough for its own upper side to stay in the light.
    const float height = Clamp01(glm::mix(toMap[3].z, top, 0.15f));
    first = glm::clamp(Vec2(low[0], low[1]), Vec2(0), kSize);
    // The extra cell leaves room for the soft edge. Off the map, `last` falls below `first`, so
    // `Stamp` does nothing.
    last = glm::clamp(Vec2(high[0], high[1]) + 1.0f, Vec2(-1), kSize - 1.0f);
    shade = Vec2(item.color.a, height);
    return outline;
}

void ShadeMap::Stamp(const Outline& outline, int y) {
    const auto& [low, high, first, last, shade] = outline;
    if (y < first.y || y > last.y) return;
    for (int x = first.x; x <= last.x; ++x) {
        float inside = kHuge;
        for (size_t i = 0; i < kAxes.size(); ++i) {
            const float along = glm::dot(Vec2(x, y), kAxes[i]);
            inside = std::min(inside, std::min(along - low[i], high[i] - along));
        }
        Vec2& cell = cells[y * kWidth + x];
        // The edge fades over one cell: half a cell outside gives 0, on the edge 0.5, half a cell
        // inside 1. Taking the larger value makes the order of the outlines irrelevant.
        cell = glm::max(cell, shade * Clamp01(inside + 0.5f));
    }
}

void ShadeMap::Blur(int stride) {
    // The neighbours must be read unblurred, hence the copy.
    scratch = cells;
    for (size_t i = stride; i + stride < cells.size(); ++i)
        cells[i] = (scratch[i - stride] + scratch[i + stride]) * 0.25f + scratch[i] * 0.5f;
}

}  // namespace orvandel
