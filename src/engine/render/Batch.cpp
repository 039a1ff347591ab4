/*
 * Joins polygons into triangles and draws each run that shares a fill with one call. `Add` calls
 * `Flush` when the fill changes, which keeps the order of painting; whoever adds the last polygon
 * has to flush too, or it stays in `vertices`. `Flush` sets the GL state it depends on, apart from
 * the framebuffer and viewport.
 */
#include "engine/render/Batch.h"

#include <cstddef>

namespace orvandel {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// `picture` is never set, so it keeps its default 0, the texture unit that `Flush` fills.
constexpr std::string_view kTexturedShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so 255 arrives as 1.0. The offset refers to the buffer bound at this
    // moment.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Batch::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Batch::Batch() : textured(kVertexShader, kTexturedShader), plain(kVertexShader, kPlainShader) {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBindVertexArray(0);
    for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(unfiltered.Id(), name, GL_NEAREST);
    for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(unfiltered.Id(), name, GL_CLAMP_TO_EDGE);
}

void Batch::Add(std::span<const Vertex> corners, Fill fill) {
    if (fill != current) Flush();
    current = fill;
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three add
    // nothing.
    for (size_t i = 2; i < corners.size(); ++i)
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
}

void Batch::Flush() {
    if (vertices.empty()) return;
    const auto [texture, blended, filtered] = current;
    (texture ? textured : plain).Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!filtered) glBindSampler(0, unfiltered.Id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, vertices.size());
    glBindVertexArray(0);
    // A bound sampler overrides the filter of whatever texture is drawn next, so it must not stay.
    glBindSampler(0, 0);
    vertices.clear();
    ++drawCalls;
}

}  // namespace orvandel
