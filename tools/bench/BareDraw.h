/*
 * Draws a list of mesh renderers into a target of its own with a single fixed program, then waits
 * for the GPU to finish. Meshes are uploaded when first drawn and reused from then on. The members
 * create GL objects, so a context must be current before construction.
 */
#pragma once

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <span>

#include "engine/model/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace orvandel {

/// The least that shows the same meshes: one light, no ground, no shadows, no canvas.
class BareDraw {
public:
    void Draw(const auto& objects, const Camera& camera) {
        target.Bind();
        glDisable(GL_BLEND);
        // Has to be off before the clear, which a scissor box would limit to its own area.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        program.Use();
        // Must be bound before Bind, whose attribute pointers and index buffer are recorded in the
        // bound vertex array.
        glBindVertexArray(layout.Id());
        glUniformMatrix4fv(program.Uniform("view"), 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
        for (const MeshRenderer* object : objects) {
            Bind(*object->mesh);
            glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(object->GetNode().WorldMatrix()));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(object->mesh->indices.size()), GL_UNSIGNED_SHORT,
                           nullptr);
        }
        // Blocks until the GPU is done, so time measured around Draw includes the rendering.
        glFinish();
    }

private:
    // Buffers are keyed by the mesh's address and filled once, so a mesh must stay alive and
    // unchanged while this object draws it.
    void Bind(const Mesh& mesh) {
        const auto [entry, isNew] = buffers.try_emplace(&mesh);
        glBindBuffer(GL_ARRAY_BUFFER, entry->second[0].Id());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry->second[1].Id());
        if (isNew) {
            glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
                         GL_STATIC_DRAW);
        }
        // Repeated for each mesh, since a pointer refers to the array buffer bound at that moment.
        // Position and normal are floats; paint is bytes scaled so that 255 becomes 1.0.
        for (GLuint i = 0; i < 3; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, 3, i < 2 ? GL_FLOAT : GL_UNSIGNED_BYTE, i == 2, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(i * sizeof(Vec3)));
        }
    }

    Gl::Target target{Screen::Size()};
    // Light falls straight down: a face pointing up gets 0.4 + 0.6 = 1.0, one pointing sideways or
    // down 0.4.
    Gl::Program program{R"(
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec3 normal;
        layout(location = 2) in vec3 paint;
        uniform mat4 view, model;
        out vec3 facing, albedo;
        void main() {
            gl_Position = view * (model * vec4(position, 1.0));
            facing = mat3(model) * normal;
            albedo = paint;
        })",
                        R"(
        in vec3 facing, albedo;
        out vec4 color;
        void main() { color = vec4(albedo * (0.4 + 0.6 * max(normalize(facing).y, 0.0)), 1.0); })"};
    // Declared after the program because members are initialised in order.
    const GLint model = program.Uniform("model");
    Gl::VertexArray layout;
    std::map<const Mesh*, std::array<Gl::Buffer, 2>> buffers;
};

}  // namespace orvandel
