#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace orvandel {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    glm::u8vec4 color{255};
};

/// Coloured triangles, shared by everything that shows them and never changed once built. For a triangle (a, b, c),
/// cross(b - a, c - a) points outward.
struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    Bounds bounds;
    std::vector<Vec3> hull;  ///< At most 24 points whose convex hull stands for the mesh in collisions.
};

}  // namespace orvandel
