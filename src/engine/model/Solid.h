#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/model/ModelSource.h"

namespace orvandel {

/// A polygon of one colour.
struct Facet {
    std::vector<Vec3> corners;
    Rgba color{255};

    /// Along the normal, and as long as the polygon is large.
    Vec3 Area() const;
    /// Triples of corner numbers; the polygon may be concave.
    std::vector<std::array<int, 3>> Triangles() const;
};

/// One copy of a primitive.
struct Solid {
    std::vector<Facet> facets;
    float creaseDegrees = 62;  ///< Facets that meet at a smaller angle are shaded as one curved surface.
    bool convex = false;       ///< Closed and convex, so that it is easy to tell what it hides.

    /// Adds a polygon without its repeated corners, unless no area is left.
    void Add(std::vector<Vec3> corners, Rgba color);
    /// Moves the solid and winds its facets outward, whichever way they were made or mirrored.
    void Place(const Mat4& transform);
    Bounds Extent() const;
};

struct SurfacePoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
};

/// Where a ray first meets one of the solids.
std::optional<SurfacePoint> FirstHit(std::span<const Solid> solids, const Ray& ray);
Bounds ExtentOf(std::span<const Solid> solids);

}  // namespace orvandel
