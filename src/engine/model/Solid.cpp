/*
 * Trims, measures and orients polygons, and finds where a ray strikes them. A facet's area vector
 * carries its winding, and the normals, the triangulation and the ray test all rest on it. `Add`
 * keeps out polygons without area, so that normals can later be taken from what is left. `Place`
 * belongs before `FirstHit`, which passes over facets seen from behind.
 */
#include "engine/model/Solid.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace orvandel {
namespace {

constexpr float kTiny = 1e-4f;
// Inside out, so that the first corner replaces both ends. A solid without facets reports these
// bounds and so adds nothing in `ExtentOf`.
constexpr Bounds kNothing{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

// Expects the corners anticlockwise about `normal`. Points on an edge count as covered, so a ray
// cannot slip between two triangles.
bool Covers(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec3 point) {
    const auto isInside = [&](Vec3 from, Vec3 to) { return dot(cross(to - from, point - from), normal) >= -kTiny; };
    return isInside(a, b) && isInside(b, c) && isInside(c, a);
}

}  // namespace

Vec3 Facet::Area() const {
    Vec3 sum{0};
    // A fan from the first corner. The terms are signed, so what the fan covers outside a concave
    // outline cancels out.
    for (size_t i = 2; i < corners.size(); ++i) sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum * 0.5f;
}

// Clips one ear at a time. A square gives {0, 1, 2}, loses corner 1 and then gives {0, 2, 3}; n
// corners make n - 2 triangles.
std::vector<std::array<int, 3>> Facet::Triangles() const {
    const Vec3 normal = normalize(Area());
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> ear) {
        const Vec3 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
        // An ear bends the same way as the polygon and holds none of the other corners still left.
        return dot(cross(b - a, c - a), normal) > 0 && std::ranges::none_of(left, [&](int other) {
                   return std::ranges::count(ear, other) == 0 && Covers(a, b, c, normal, corners[other]);
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        while (i + 1 < left.size() && !isEar(cornerAt(i))) ++i;
        // The last candidate is taken untested, so each pass removes a corner and the loop ends
        // even when rounding hides every ear.
        triangles.push_back(cornerAt(i));
        left.erase(left.begin() + (i + 1) % left.size());
    }
    return triangles;
}

void Solid::Add(std::vector<Vec3> corners, Rgba color) {
    const auto isSame = [](Vec3 a, Vec3 b) { return distance(a, b) < kTiny; };
    corners.erase(std::unique(corners.begin(), corners.end(), isSame), corners.end());
    // `unique` compares neighbours only; the last corner also meets the first.
    if (isSame(corners.front(), corners.back())) corners.pop_back();
    Facet facet{std::move(corners), color};
    if (length(facet.Area()) > kTiny * kTiny) facets.push_back(std::move(facet));
}

void Solid::Place(const Mat4& transform) {
    for (Facet& facet : facets) {
        for (Vec3& corner : facet.corners) corner = transform * Vec4(corner, 1);
    }

    const Vec3 centre = Extent().Center();
    float volume = 0;
    // Each term is three times the signed volume of a pyramid from the centre. Only the sign of
    // the sum counts, and all facets are flipped together, so they must already agree with one
    // another.
    for (const Facet& facet : facets) volume += dot(facet.Area(), facet.corners[0] - centre);
    if (volume >= 0) return;
    for (Facet& facet : facets) std::ranges::reverse(facet.corners);
}

Bounds Solid::Extent() const {
    Bounds bounds = kNothing;
    for (const Facet& facet : facets) {
        for (Vec3 corner : facet.corners) bounds = {min(bounds.min, corner), max(bounds.max, corner)};
    }
    return bounds;
}

Bounds ExtentOf(std::span<const Solid> solids) {
    Bounds bounds = kNothing;
    for (const Solid& solid : solids) {
        const Bounds part = solid.Extent();
        bounds = {min(bounds.min, part.min), max(bounds.max, part.max)};
    }
    return bounds;
}

std::optional<SurfacePoint> FirstHit(std::span<const Solid> solids, const Ray& ray) {
    std::optional<SurfacePoint> hit;
    float nearest = std::numeric_limits<float>::max();
    for (const Solid& solid : solids) {
        for (const Facet& facet : solid.facets) {
            const Vec3 normal = normalize(facet.Area());
            const float approach = dot(normal, ray.direction);
            // Skips facets that face away from the ray or lie along it, so a ray that starts
            // inside a solid leaves it without a hit.
            if (approach > -kTiny) continue;
            const float along = dot(normal, facet.corners[0] - ray.origin) / approach;
            // Cheaper than the polygon test, so it goes first. Of two hits at the same distance
            // the earlier facet stays.
            if (along < 0 || along >= nearest) continue;

            const Vec3 point = ray.At(along);
            const auto& p = facet.corners;
            const auto covers = [&](std::array<int, 3> t) { return Covers(p[t[0]], p[t[1]], p[t[2]], normal, point); };
            // Up to four corners are split along one diagonal, which suits convex facets; larger
            // ones may be concave and are triangulated.
            const bool inside = p.size() > 4 ? std::ranges::any_of(facet.Triangles(), covers)
                                             : covers({0, 1, 2}) || (p.size() == 4 && covers({0, 2, 3}));
            if (!inside) continue;
            nearest = along;
            hit = {point, normal};
        }
    }
    return hit;
}

}  // namespace orvandel
