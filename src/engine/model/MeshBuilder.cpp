/*
 * Turns the text of one model into its finished mesh. MakeSolids builds the shapes twice, once
 * roughly to learn the model's size and once with the detail that this size calls for, and lays
 * the decals on during the second pass. BuildMesh then centres and scales every corner and
 * collects the convex solids as occluders. Only after that does AddSolid write vertices, since a
 * later solid may hide facets of an earlier one. The collision hull comes last, from the final
 * vertices.
 */
#include "engine/model/MeshBuilder.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/base/Assets.h"
#include "engine/model/Decals.h"
#include "engine/model/Shapes.h"

namespace orvandel {
namespace {

float Longest(Vec3 size) { return std::max({size.x, size.y, size.z}); }

void AddCopies(const Primitive& primitive, float modelSize, std::vector<Solid>& solids) {
    for (size_t i = 0; i < primitive.copies.size(); ++i) {
        solids.push_back(MakeShape(primitive, primitive.colors[i % primitive.colors.size()], modelSize));
        solids.back().Place(primitive.copies[i]);
    }
}

/// Detail depends on the model's size, which only a rough first build can tell.
float MeasureRoughly(const ModelSource& source, const std::vector<Primitive>& primitives) {
    // Next to a model a million units long every shape is tiny, so it gets the least detail.
    constexpr float kCoarsest = 1e6f;
    std::vector<Solid> solids;
    for (const Primitive& primitive : primitives) {
        if (IsDecal(primitive.shape)) continue;
        AddCopies(primitive, kCoarsest, solids);
        if (solids.back().facets.empty()) throw ContentError(source.file, primitive.line, "this shape has no surface");
    }
    return Longest(ExtentOf(solids).Size());
}

std::vector<Solid> MakeSolids(const ModelSource& source) {
    const std::vector<Primitive> primitives = ParsePrimitives(source);
    // A decal needs something to land on, and `latest` may start at 0 only because the first line
    // is sure to yield a solid.
    if (primitives.empty() || IsDecal(primitives[0].shape)) {
        throw ContentError(source.file, source.line, source.name + " must begin with a solid shape");
    }

    const float size = MeasureRoughly(source, primitives);
    std::vector<Solid> solids;
    size_t latest = 0;
    for (const Primitive& primitive : primitives) {
        if (IsDecal(primitive.shape)) {
            // `solids` holds the decals of earlier lines too, so a later decal can land on top of
            // them.
            const std::vector<Solid> decals = MakeDecals(primitive, solids, solids[latest], size);
            if (decals.empty()) throw ContentError(source.file, primitive.line, "this decal misses the model");
            solids.insert(solids.end(), decals.begin(), decals.end());
        } else {
            AddCopies(primitive, size, solids);
            // This is the last copy of the shape: after a first line with three copies it is 2,
            // and spots go on the third copy alone. Decals leave it unchanged.
            latest = solids.size() - 1;
        }
    }
    return solids;
}

/// The inside of a convex solid.
struct Occluder {
    Bounds bounds;
    std::vector<Vec4> planes;

    explicit Occluder(const Solid& solid) : bounds(solid.Extent()) {
        for (const Facet& facet : solid.facets) {
            const Vec3 normal = normalize(facet.Area());
            // The plane's value at a point is the signed distance, negative inside: a top at y =
            // 0.2 gives -0.1 for a point at y = 0.1.
            planes.emplace_back(normal, -dot(normal, facet.corners[0]));
        }
    }

    bool Hides(const Facet& facet) const {
        constexpr float kMargin = 1e-4f;
        // A convex solid that holds every corner holds the whole facet. The margin spares facets
        // that lie on the surface, so a solid does not hide its own.
        return std::ranges::all_of(facet.corners, [&](Vec3 p) {
            return clamp(p, bounds.min, bounds.max) == p &&
                   std::ranges::all_of(planes, [&](Vec4 plane) { return dot(plane, Vec4(p, 1)) < -kMargin; });
        });
    }
};

void AddSolid(const Solid& solid, const std::vector<Occluder>& occluders, Mesh& mesh) {
    struct Junction {
        std::vector<Vec3> areas;
        std::vector<size_t> vertices;
    };
    std::map<std::array<int, 3>, Junction> junctions;
    const auto junctionAt = [&](Vec3 position) -> Junction& {
        // The offset keeps round coordinates away from the edges of the cells.
        const glm::ivec3 cell = floor(position * 8191.0f + 0.37f);
        return junctions[{cell.x, cell.y, cell.z}];
    };
    // All areas must be gathered before the first vertex is made, because each normal sums over
    // them. Hidden facets count here too, though they are not drawn.
    for (const Facet& facet : solid.facets) {
        const Vec3 area = facet.Area();
        for (Vec3 corner : facet.corners) junctionAt(corner).areas.push_back(area);
    }

    const float crease = std::cos(glm::radians(solid.creaseDegrees));
    const auto vertexFor = [&](Vec3 corner, Vec3 facing, Rgba color) {
        Junction& junction = junctionAt(corner);
        // Weighing by area keeps large faces flat and bends only their bevels.
        Vec3 sum{0};
        for (Vec3 area : junction.areas) {
            // With a crease of 30 degrees the faces of a box, 90 degrees apart, stay out of each
            // other's sums, so its corners keep three normals and look sharp.
            if (dot(normalize(area), facing) >= crease) sum += area;
        }
        // The fallback keeps a zero sum, which has no direction, away from normalize.
        const Vec3 normal = dot(sum, facing) > 0 ? normalize(sum) : facing;
        for (size_t index : junction.vertices) {
            if (mesh.vertices[index].color == color && dot(mesh.vertices[index].normal, normal) > 0.999f) return index;
        }
        mesh.vertices.push_back({corner, normal, color});
        return junction.vertices.emplace_back(mesh.vertices.size() - 1);
    };

    for (const Facet& facet : solid.facets) {
        if (std::ranges::any_of(occluders, [&](const Occluder& occluder) { return occluder.Hides(facet); })) continue;
        const Vec3 facing = normalize(facet.Area());
        for (const auto& triangle : facet.Triangles()) {
            for (int corner : triangle) {
                // The cast can wrap in a huge model, but BuildMesh counts the vertices afterwards
                // and throws before such a mesh gets out.
                mesh.indices.push_back(static_cast<uint16_t>(vertexFor(facet.corners[corner], facing, facet.color)));
            }
        }
    }
}

/// Keeps adding the outermost vertex of the direction in which the hull so far falls shortest.
std::vector<Vec3> ReducedHull(const std::vector<MeshVertex>& vertices) {
    struct Probe {
        Vec3 direction, outermost;
        float shortfall;
    };
    constexpr int kReach = 2;
    constexpr float kCloseEnough = 0.004f;

    std::vector<Probe> probes;
    for (int x = -kReach; x <= kReach; ++x) {
        for (int y = -kReach; y <= kReach; ++y) {
            for (int z = -kReach; z <= kReach; ++z) {
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) < kReach) continue;
                const Vec3 direction = normalize(Vec3(x, y, z));
                const auto extent = [&](const MeshVertex& vertex) { return dot(vertex.position, direction); };
                probes.push_back({direction, std::ranges::max(vertices, {}, extent).position, kLongestModelSide * 2});
            }
        }
    }

    std::vector<Vec3> hull;
    while (hull.size() < kMostHullPoints) {
        // All probes start at 1.44, further than two vertices can be apart, so the first round
        // simply takes the first direction. Choosing a point brings its own probe down to 0, so
        // that probe is not chosen again.
        const Probe worst = std::ranges::max(probes, {}, &Probe::shortfall);
        if (worst.shortfall < kCloseEnough) break;
        hull.push_back(worst.outermost);
        for (Probe& probe : probes) {
            probe.shortfall = std::min(probe.shortfall, dot(probe.outermost - worst.outermost, probe.direction));
        }
    }
    return hull;
}

}  // namespace

Mesh BuildMesh(const ModelSource& source) {
    std::vector<Solid> solids = MakeSolids(source);

    const Bounds extent = ExtentOf(solids);
    const Vec3 size = extent.Size();
    // A cube of side 2 gets the smaller of 0.36 and 0.25 and ends up 0.5 wide. A stick of 2 by 0.5
    // by 0.5 gets 0.36 and ends up 0.72 long.
    const float scale =
        std::min(kLongestModelSide / Longest(size), kLargestModelBulk / std::cbrt(size.x * size.y * size.z));
    std::vector<Occluder> occluders;
    for (Solid& solid : solids) {
        for (Facet& facet : solid.facets) {
            for (Vec3& corner : facet.corners) corner = (corner - extent.Center()) * scale;
        }
        if (solid.convex) occluders.emplace_back(solid);
    }

    Mesh mesh{.name = source.name, .bounds = {size * scale * -0.5f, size * scale * 0.5f}};
    for (size_t i = 0; i < solids.size(); ++i) {
        // Each solid is a hair smaller than the next, so that faces in one plane do not flicker through each other.
        constexpr float kMostShrinkage = 0.008f;
        // Four solids shrink by 0.6, 0.4, 0.2 and 0 percent towards the model's centre. This waits
        // until AddSolid is done, so that facets are tested against the occluders at their true
        // places.
        const float shrinkage = kMostShrinkage * static_cast<float>(solids.size() - 1 - i) / solids.size();
        const size_t first = mesh.vertices.size();
        AddSolid(solids[i], occluders, mesh);
        for (size_t v = first; v < mesh.vertices.size(); ++v) mesh.vertices[v].position *= 1 - shrinkage;
    }
    if (mesh.vertices.size() > std::numeric_limits<uint16_t>::max()) {
        throw ContentError(source.file, source.line, source.name + " has too many vertices");
    }
    mesh.hull = ReducedHull(mesh.vertices);
    return mesh;
}

}  // namespace orvandel
