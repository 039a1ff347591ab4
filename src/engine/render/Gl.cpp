/*
 * Compiles shaders, answers questions about the driver and gives GL objects their storage. A
 * refused shader or framebuffer becomes a `FatalError` in the constructor, so a `Program` or
 * `Target` that exists can be used. Making a texture or target leaves it bound, so callers that
 * rely on an earlier binding must bind again.
 */
#include "engine/render/Gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Assets.h"

namespace orvandel::Gl {
namespace {

using InfoLog = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
    // GLSL wants the version on the very first line, so it is put in front here and the bodies
    // must not bring one.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    InfoLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program lets go of it, so this only gives up the name,
    // and does so before the throw.
    glDeleteShader(shader);
    if (!compiled) throw FatalError(fmt::format("The graphics driver refuses a shader: {}", log.data()));
}

}  // namespace

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name, as when no context is current, counts as not software.
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return renderer.find(mark) != renderer.npos; });
}

int Integer(GLenum name) {
    // Stays 0 if GL does not know the name.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool HasExtension(std::string_view name) {
    for (int i = 0; i < Integer(GL_NUM_EXTENSIONS); ++i)
        if (const auto* each = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)); each && each == name)
            return true;
    return false;
}

Texture::Texture(glm::ivec2 size, GLenum format, GLint filter) : size(size) {
    Bind();
    // This storage is immutable: a new size takes a new `Texture`, and `format` must be a sized
    // one such as `GL_RGBA8`.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, name, filter);
    for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
}

Target::Target(glm::ivec2 size) : color(size) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // The attachments below go to whichever framebuffer is bound, so this one is bound first.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError(fmt::format("The graphics driver cannot draw a picture of {}x{}.", size.x, size.y));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, Size().x, Size().y);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    InfoLog log{};
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    if (!linked) throw FatalError(fmt::format("The graphics driver refuses a shader: {}", log.data()));
}

}  // namespace orvandel::Gl
