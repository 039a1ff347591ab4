#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/base/Math.h"

/// Owners of GL objects, for the engine's own use. Each needs its context to be current for as long as it lives.
namespace orvandel::Gl {

/// Whether the processor does the drawing, so that every pixel and every triangle counts.
bool IsSoftware();
int Integer(GLenum name);
bool HasExtension(std::string_view name);

/// One name, made and deleted by a pair of GL functions.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { Delete(1, &id); }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

/// A two-dimensional texture of one level, clamped at its edges. Making one binds it.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, GLint filter = GL_LINEAR);

    glm::ivec2 Size() const { return size; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }

private:
    glm::ivec2 size;
};

/// A framebuffer with a colour texture and a depth buffer.
class Target {
public:
    explicit Target(glm::ivec2 size);

    /// Also sets the viewport.
    void Bind() const;
    glm::ivec2 Size() const { return color.Size(); }

    Texture color;
    Renderbuffer depth;
    Framebuffer framebuffer;
};

class Program {
public:
    /// The sources come without a version line, and floats are `highp`. Throws `FatalError` with the driver's words.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

}  // namespace orvandel::Gl
