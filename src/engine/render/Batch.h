#pragma once

#include <span>
#include <vector>

#include "engine/render/Gl.h"

namespace orvandel {

/// Gathers triangles for as long as they share a fill. Its shaders do the least that they can,
/// because software GL runs them for every pixel.
class Batch {
public:
    struct Vertex {
        /// In clip space.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied; without alpha it adds its light.
        glm::u8vec4 color;
    };

    struct Fill {
        /// 0 stands for plain colour.
        GLuint texture = 0;
        bool blended = true, filtered = true;

        bool operator==(const Fill&) const = default;
    };

    Batch();

    /// A convex polygon.
    void Add(std::span<const Vertex> corners, Fill fill);
    void Flush();

    int drawCalls = 0;

private:
    Gl::Program textured, plain;
    Gl::Buffer buffer;
    Gl::VertexArray layout;
    Gl::Sampler unfiltered;
    std::vector<Vertex> vertices;
    Fill current;
};

}  // namespace orvandel
