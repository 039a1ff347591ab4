#pragma once

#include <span>
#include <vector>

#include "engine/render/Gl.h"

namespace orvandel {

/// Gathers triangles for as long as they share a texture and a blend state. Its shaders do the least that they can,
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

    Batch();

    /// A convex polygon. Texture 0 stands for plain colour.
    void Add(std::span<const Vertex> corners, GLuint texture, bool blended);
    void Flush();

    int drawCalls = 0;

private:
    Gl::Program textured, plain;
    Gl::Buffer buffer;
    Gl::VertexArray layout;
    std::vector<Vertex> vertices;
    GLuint texture = 0;
    bool blended = true;
};

}  // namespace orvandel
