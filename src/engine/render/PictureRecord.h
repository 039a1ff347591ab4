#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace orvandel {

/// What a picture is made of, kept to tell where the next picture differs from it. A still screen then costs no
/// drawing at all, and a small animation only the rectangle that it touches.
///
/// A shape is known by its corners and fill. Two pictures of the same shapes in the same order look the same, except
/// where the texels of a texture that they show have changed meanwhile, which the painter notes.
class PictureRecord {
public:
    /// Runs GL code that draws on the picture; it gives its number of draw calls.
    using Custom = std::function<int()>;

    struct Step {
        uint64_t key;
        /// In whole pixels of the picture.
        Rect pixels;
        /// The texture, and the part of it that is shown over `pixels`.
        GLuint texture;
        Rect uv;
        Batch::Fill fill;
        uint32_t first = 0, count = 0;
        /// Of `customs`, or -1 for a shape.
        int custom = -1;
        /// Whether `uv` spans `pixels` as an upright rectangle, so that a change of part of it touches part of them.
        bool upright = false;
        /// Whether drawing part of it costs about as much as drawing all of it.
        bool costly = false;
        /// Of code, the pixels that it paints opaque wherever it is allowed to; empty for code that may let what lies
        /// beneath show.
        Rect opaque{};
        /// Of a shape, whether it paints every pixel that it covers opaque, blended or not.
        bool solid = false;
    };

    void Clear();
    /// A convex polygon.
    void AddShape(std::span<const Batch::Vertex> corners, Batch::Fill fill, const Rect& pixels, bool upright,
                  bool solid = false);
    void AddCustom(Custom draw, const Rect& pixels, GLuint texture, const Rect& uv, bool costly = false,
                   const Rect& opaque = {});
    /// Those texels have changed since the last picture.
    void NoteChanged(GLuint texture, const Rect& uv);

    /// Whether the screen would show no difference from `before`: the same shapes, textures and colours, none of
    /// whose corners has moved by `slack` or more in either direction.
    bool LooksLike(const PictureRecord& before, Vec2 slack) const;
    /// Leaves each shape that has moved by less than `slack` since `before` where `before` drew it, so that a slow
    /// motion beside a faster one is drawn again only once it shows, as it would be on a screen of its own. Shapes
    /// that moved together, one after the other by the same way (the glyphs of a text, the cells of a sliced frame),
    /// are held together or not at all. It gives how many shapes it held.
    int HoldStill(const PictureRecord& before, Vec2 slack);
    /// The pixels that a step certainly paints opaque, whatever lies beneath them.
    using Hider = std::function<Rect(const Step&)>;
    /// The rectangles, in pixels, where this picture differs from `before`, at most a few and none overlapping. A
    /// costly step meets only one of them. What changed beneath a step that `hides` and that kept its place is left
    /// out there.
    std::vector<Rect> DifferencesFrom(const PictureRecord& before, const Hider& hides = {}) const;

    const std::vector<Step>& Steps() const { return steps; }
    std::span<const Batch::Vertex> VerticesOf(const Step& step) const {
        return std::span(vertices).subspan(step.first, step.count);
    }
    const Custom& CustomOf(const Step& step) const { return customs[step.custom]; }

private:
    std::vector<Step> steps;
    std::vector<Batch::Vertex> vertices;
    std::vector<Custom> customs;
    std::vector<std::pair<GLuint, Rect>> changes;
};

/// Covers the rectangles, and perhaps a little more, with at most `most` that do not overlap. From the largest, each
/// becomes one with a larger one that it mostly shares, or else adds the parts that the larger ones leave uncovered;
/// beyond `most` the two whose union wastes least become that union.
std::vector<Rect> Merged(std::vector<Rect> rects, size_t most);

}  // namespace orvandel
