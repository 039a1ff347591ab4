#include "engine/render/MeshPass.h"

#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/base/WorkerPool.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshShaders.h"
#include "engine/render/ShadeMap.h"

namespace orvandel {
namespace {

enum Shade { kNoShade, kSoftShade, kFullShade };
constexpr glm::ivec2 kShadowMapSize{1024, 1536};

void Set(GLint location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }
void Set(GLint location, const glm::mat3& value) { glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value)); }
void Set(GLint location, Vec3 value) { glUniform3fv(location, 1, glm::value_ptr(value)); }
void Set(GLint location, Color value) { glUniform4f(location, value.r, value.g, value.b, value.a); }
Color Premultiplied(Color color) { return color * Color{color.a, color.a, color.a, 1}; }
bool IsOpaque(const Shot::Item& item) { return item.color.a >= 1; }
/// Fewer triangles than this are set up in less time than it takes to wake software GL's threads once more.
constexpr size_t kWorthHandingOver = 16384;

size_t OpaqueTriangles(const Shot& shot) {
    size_t triangles = 0;
    for (const Shot::Item& item : shot.items)
        if (IsOpaque(item)) triangles += item.mesh->indices.size() / 3;
    return triangles;
}

struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh) {
        glBindVertexArray(layout.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
                     GL_STATIC_DRAW);
        const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
        attribute(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    }

    Gl::VertexArray layout;
    Gl::Buffer vertices, indices;
};

std::string WithLighting(Shade shade, const char* source) {
    return fmt::format("#define SHADE {}\n#define TALLEST {:.1f}\n{}{}{}", static_cast<int>(shade), ShadeMap::kTallest,
                       MeshShaders::kShadows, MeshShaders::kLighting, source);
}

struct ShadedProgram : Gl::Program {
    ShadedProgram(Shade shade, const char* vertex, const char* fragment)
        : Program(WithLighting(shade, vertex), WithLighting(shade, fragment)) {
        Use();
        glUniform1i(Uniform("shadowMap"), 1);
    }
};

struct ShadowMap {
    ShadowMap() {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    }

    Gl::Texture depth{kShadowMapSize, GL_DEPTH_COMPONENT24};
    Gl::Framebuffer framebuffer;
};

}  // namespace

class MeshPass::Tools {
public:
    int Draw(const Shot& shot, const Rect& pixels, const std::function<void()>& underlay) {
        drawCalls = 0;
        glDisable(GL_SCISSOR_TEST);
        BeginSolids();
        if (shot.ground) PrepareShadows(shot);
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
        const Color background = Premultiplied(shot.background);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(shot.ground ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // After the meshes, the ground costs only the pixels that they leave open. A heap that software GL is handed in
        // parts has it first all the same: it is then rasterised with the first part, while the rest is set up.
        const bool inParts = software && OpaqueTriangles(shot) >= kWorthHandingOver;
        const bool groundFirst = underlay || inParts;
        if (groundFirst) DrawGround(shot);
        if (underlay) {
            BeginBlending();
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            underlay();
            BeginSolids();
        }
        DrawLit(shot, true, inParts);
        if (!groundFirst) DrawGround(shot);
        BeginBlending();
        DrawLit(shot, false, false);
        for (const Shot::Contour& contour : shot.contours) DrawContour(shot, contour);
        glBindVertexArray(0);
        return drawCalls;
    }

    /// A shot drawn straight onto the screen is drawn once for each part of it that changed, and its shade map may
    /// have been made while the last picture was still being drawn. The rasteriser then wants every core, and a helper
    /// that it pushes aside would hold up this thread, so only a map made for drawing at once is shared out.
    void Foresee(const Shot& shot, bool now = false) {
        if (!shot.ground || shaded == shot) return;
        shadeMap.Build(shot, now && helpers.Threads() > 0 ? &helpers : nullptr);
        shaded = shot;
        uploaded = false;
    }

private:
    static void BeginSolids() {
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }

    static void BeginBlending() {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void DrawMesh(const Shot::Item& item, int copies = 1) {
        glBindVertexArray(meshes.try_emplace(item.mesh, *item.mesh).first->second.layout.Id());
        glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()), GL_UNSIGNED_SHORT,
                                nullptr, copies);
        ++drawCalls;
    }

    void DrawFlat(const Shot::Item& item, const Mat4& toClip, Vec2 width = Vec2(0)) {
        Set(flatToClip, toClip * item.matrix);
        glUniform2f(flatWidth, width.x, width.y);
        DrawMesh(item, width == Vec2(0) ? 1 : MeshShaders::kOutlineCopies);
    }

    void PrepareShadows(const Shot& shot) {
        Foresee(shot, true);
        // Filling the texture waits until the rasteriser is done with it, so that waits for the drawing.
        if (!std::exchange(uploaded, true)) {
            shadeTexture.Bind();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ShadeMap::kWidth, ShadeMap::kHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                            shadeMap.Texels());
        }
        if (shade != kFullShade) return;

        const int picture = Gl::Integer(GL_FRAMEBUFFER_BINDING);
        std::array<GLint, 4> viewport;
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glActiveTexture(GL_TEXTURE1);
        if (!shadowMap) shadowMap.emplace();
        shadowMap->depth.Bind();
        glActiveTexture(GL_TEXTURE0);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->framebuffer.Id());
        glViewport(0, 0, kShadowMapSize.x, kShadowMapSize.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(3, 2);
        const Mat4 shadeToClip({2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, -2, 0}, {-1, -1, 1, 1});
        flat.Use();
        for (const Shot::Item& item : shot.items)
            if (item.castsShadow) DrawFlat(item, shadeToClip * shadeMap.FromWorld());
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, picture);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

    void DrawLit(const Shot& shot, bool opaque, bool inParts) {
        std::optional<ShadedProgram>& program = shot.ground ? shadedLit : plainLit;
        if (!program)
            program.emplace(shot.ground ? shade : kNoShade, MeshShaders::kLitVertex, MeshShaders::kLitFragment);
        program->Use();
        shadeTexture.Bind();
        const glm::mat3 worldToView = glm::mat3_cast(glm::conjugate(shot.viewRotation));
        const Vec3 toLight = worldToView * shot.ToLight();
        Set(program->Uniform("toLight"), toLight);
        Set(program->Uniform("halfway"), glm::normalize(toLight + Vec3(0, 0, -1)));
        const GLint toClip = program->Uniform("toClip"), toShade = program->Uniform("toShade"),
                    toView = program->Uniform("toView"), tint = program->Uniform("tint"),
                    glow = program->Uniform("glow");

        // Software GL sets up every triangle on this thread, and its rasteriser's threads start only at a flush. A
        // large heap is handed over in two halves, so that they draw the nearer half while the rest is set up.
        size_t handOverAt = inParts ? OpaqueTriangles(shot) / 2 : 0;
        size_t handedOver = 0;
        for (size_t i = 0; i < shot.items.size(); ++i) {
            const Shot::Item& item = shot.items[opaque ? i : shot.items.size() - 1 - i];
            if (IsOpaque(item) != opaque) continue;
            Set(toClip, shot.viewProjection * item.matrix);
            Set(toShade, shadeMap.FromWorld() * item.matrix);
            Set(toView, worldToView * glm::transpose(glm::inverse(glm::mat3(item.matrix))));
            Set(tint, item.color);
            Set(glow, Vec3(item.emission.r, item.emission.g, item.emission.b));
            DrawMesh(item);
            handedOver += item.mesh->indices.size() / 3;
            if (handOverAt > 0 && handedOver >= handOverAt) {
                glFlush();
                handOverAt = 0;
            }
        }
    }

    void DrawGround(const Shot& shot) {
        if (!shot.ground) return;
        if (!ground) ground.emplace(shade, MeshShaders::kGroundVertex, MeshShaders::kGroundFragment);
        ground->Use();
        shadeTexture.Bind();
        Set(ground->Uniform("clipToShade"), shadeMap.FromWorld() * glm::inverse(shot.viewProjection));
        Set(ground->Uniform("middle"), shot.ground->color);
        Set(ground->Uniform("edge"), shot.ground->edgeColor);
        Set(ground->Uniform("shadow"), shot.ground->shadowColor);
        glBindVertexArray(noVertices.Id());
        glFrontFace(GL_CCW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls;
    }

    // The meshes claim their own pixels at the very front, and the grown silhouette goes just behind them.
    void DrawContour(const Shot& shot, const Shot::Contour& contour) {
        constexpr float kJustBehind = 0.001f;
        flat.Use();
        Set(flat.Uniform("tint"), Premultiplied(contour.color));
        glDepthFunc(GL_LESS);
        glDepthRangef(0, 0);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (const Shot::Item& item : contour.items) DrawFlat(item, shot.viewProjection);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthRangef(kJustBehind, kJustBehind);
        for (const Shot::Item& item : contour.items) DrawFlat(item, shot.viewProjection, contour.width);
        glDepthRangef(0, 1);
    }

    const bool software = Gl::IsSoftware();
    const Shade shade = software ? kSoftShade : kFullShade;
    std::unordered_map<const Mesh*, MeshBuffers> meshes;
    Gl::VertexArray noVertices;
    Gl::Program flat{MeshShaders::kFlatVertex, MeshShaders::kFlatFragment};
    const GLint flatToClip = flat.Uniform("toClip"), flatWidth = flat.Uniform("width");
    std::optional<ShadedProgram> plainLit, shadedLit, ground;
    ShadeMap shadeMap;
    WorkerPool helpers{WorkerPool::UsualHelpers()};
    /// The shot that the shade map was made for, and whether the texture has it.
    std::optional<Shot> shaded;
    bool uploaded = false;
    Gl::Texture shadeTexture{{ShadeMap::kWidth, ShadeMap::kHeight}};
    std::optional<ShadowMap> shadowMap;
    int drawCalls = 0;
};

MeshPass::MeshPass() : tools(std::make_unique<Tools>()) {}
MeshPass::~MeshPass() = default;

int MeshPass::Draw(const Shot& shot, const Rect& pixels, const std::function<void()>& underlay) {
    return tools->Draw(shot, pixels, underlay);
}

void MeshPass::Foresee(const Shot& shot) { tools->Foresee(shot); }

}  // namespace orvandel
