#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace orvandel {

class Atlas;
class Batch;
class PictureRecord;
struct GlyphShape;

/// A part of a GL texture with premultiplied alpha. The default is plain white.
struct Sprite {
    unsigned texture = 0;
    /// `min` is the picture's bottom left corner, `max` its top right one.
    Rect uv{Vec2(0), Vec2(1)};
    /// In texels, and for a glyph the way from the pen to its bottom left corner.
    Vec2 size{1}, offset{0};
    /// Off, it looks the same unfiltered, which halves what a large shape costs software GL.
    bool needsFiltering = true;
    /// How far from its middle, filtered, it shows anything, in its own coordinates, which run from 0 to 1 across
    /// each way. A turning sprite that shows a disc then touches only the pixels of that disc.
    float reach = 1;
    /// Of a sliced sprite, whether its middle shows nothing, even filtered, so that drawing it there changes no pixel.
    bool hollow = false;
    /// Of a sliced sprite, whether its middle is opaque wherever filtering reaches, so that it hides what lies beneath.
    bool solid = false;
};

struct PaintVertex {
    Vec3 position{0};
    /// From (0, 0) at the sprite's bottom left to (1, 1).
    Vec2 uv{0};
    Color color = kWhite;
};

/// `Opaque` promises that the sprite is; it is drawn unblended unless something fades it.
enum class Blend { Normal, Additive, Opaque };

/// What the graphics draw with, for the engine's own use. Shapes are gathered into as few draw calls as their textures
/// allow: clipping, fading and adding light do not end a batch.
class Painter {
public:
    /// What the masks and canvas groups above a graphic ask for. `Draw` applies all of it.
    struct State {
        /// In canvas space.
        Rect clip;
        float alpha = 1;
        bool grey = false;
        /// Takes positions to clip space, for what stands before a camera. Without one they are in canvas space.
        std::optional<Mat4> projection;
    };

    Painter();
    ~Painter();

    /// The named sprite, sharp at about that size in pixels; plain white for an empty name. Draw with it before asking
    /// for another, which may take its place. Throws `FatalError` when there is no such sprite.
    Sprite GetSprite(std::string_view name, Vec2 pixels);
    Sprite GetGlyph(const GlyphShape& shape);

    /// A convex polygon of at most 8 corners, wound either way. There is no depth test.
    void Draw(const Sprite& sprite, std::span<const PaintVertex> corners, Blend blend = Blend::Normal);
    /// The corners run bottom left, bottom right, top right, top left.
    void DrawQuad(const Sprite& sprite, const std::array<Vec3, 4>& corners, Color color, Blend blend = Blend::Normal,
                  const Rect& uv = {Vec2(0), Vec2(1)});
    /// An upright rectangle of the space that `transform` takes to the painter's.
    void DrawRect(const Sprite& sprite, const Mat4& transform, const Rect& rect, Color color,
                  Blend blend = Blend::Normal, const Rect& uv = {Vec2(0), Vec2(1)});
    bool IsClippedAway(const Rect& canvasRect) const { return state.clip.Intersection(canvasRect).Empty(); }
    bool IsClippedAway(const Mat4& transform, const Rect& rect) const;

    /// Within `DrawOffscreen`, draws what has been gathered into the framebuffer and viewport that are bound, which
    /// stand for the whole screen. The picture's own shapes wait for the end of the picture.
    void Flush();
    /// Runs GL code that draws into framebuffers of its own, now, and gives the number of its draw calls. It may change
    /// any state, and may use `Draw` and `Flush`, which then draw at once.
    void DrawOffscreen(const std::function<int()>& draw);
    /// Has GL code draw on the picture, where it differs from the last one, and give the number of its draw calls. It
    /// shows the texels `uv` of `texture` over `canvasRect`, so that it is drawn again when those change. It starts on
    /// the picture's framebuffer (which has a depth buffer, never cleared for it) and viewport, scissored to `Allowed`,
    /// with premultiplied blending and no depth test or culling. It may change any state. `Costly` code, for which a
    /// small part of the picture costs about as much as all of it, runs once, over the span of the rectangles that it
    /// meets. `Opaque` code paints every pixel that it is allowed to, so that nothing drawn before it shows there.
    void DrawOnPicture(std::function<int()> draw, const Rect& canvasRect, unsigned texture, const Rect& uv,
                       bool costly = false, bool opaque = false);
    /// Those texels of a texture that the picture may show have changed since the last picture.
    void NoteChanged(unsigned texture, const Rect& uv);
    /// Puts the starting state of `DrawOnPicture` back, after a detour through other framebuffers.
    void BindPicture();
    /// Where the picture lies in its framebuffer, in pixels.
    const Rect& Viewport() const { return viewport; }
    /// The pixels of the picture that the code of `DrawOnPicture` may draw on.
    Rect Allowed() const;

    /// The painter's one `T`, made at first use and destroyed while the GL context is still there.
    template <class T>
    T& Resource() {
        std::shared_ptr<void>& resource = resources[typeid(T)];
        if (!resource) resource = std::make_shared<T>();
        return *static_cast<T*>(resource.get());
    }

    // For the renderer.
    /// The picture is drawn over the last one, which the framebuffer still holds unless told otherwise. `Release`, if
    /// given, runs once before anything is drawn on the framebuffer, in `End` at the latest: until then the last
    /// picture may still be read from it.
    void Begin(unsigned pictureFramebuffer, Vec2 origin, Color backdrop, std::function<void()> release = {});
    /// Draws the picture where it differs from the last one, and gives those rectangles of pixels.
    std::vector<Rect> End();
    /// The framebuffer no longer holds the last picture. The next one is drawn whole, and nothing in it copied.
    void Forget();
    /// Since `Begin`.
    int DrawCalls() const;
    /// Since `Begin`, how many pixels the picture has drawn again.
    int64_t DrawnPixels() const { return drawnPixels; }
    /// Counts the calls of `Begin`.
    int PictureNumber() const { return pictureNumber; }

    State state;
    /// Scenery keeps the picture that it had last, whatever size is asked for.
    bool stretchScenery = false;

private:
    struct StillCopy;

    void ResetGl();
    /// The clip's pixels, rounded.
    Rect ClipPixels() const;
    Rect PixelsOf(const Rect& canvasRect) const;
    /// Works out, once a picture, the pixels that each of its steps certainly paints opaque.
    void FindPainted();
    /// Of each step, the pixels of that rectangle that the steps after it leave open, and last the rectangle itself.
    /// `FindPainted` must have come since the last step was added.
    void Open(const Rect& pixels, std::vector<Rect>& open) const;
    /// Where the first step drawn in a rectangle, given as `Open` gives it, is a large opaque shape that the last
    /// picture drew too, puts its pixels there from a copy, and tells whether it did.
    bool CopyStill(const std::vector<Rect>& open);
    /// Draws the shapes and code recorded so far, where they meet a rectangle given as `Open` gives it, but for the
    /// first step drawn there once it has been copied.
    void Replay(const std::vector<Rect>& open, bool copied = false);
    /// The atlas is about to draw over texels that the shapes so far refer to.
    void Discarding();
    /// Runs what `Begin` was given, if it has not run yet.
    void Release();

    std::unique_ptr<Batch> batch;
    std::unique_ptr<PictureRecord> record, last;
    /// Within `DrawOffscreen`, shapes go to the batch at once.
    int offscreen = 0;
    /// Once the atlas had to draw over texels in the middle of a picture, the rest of it is drawn as it comes.
    bool drawingNow = false;
    bool lastIsShown = false, recording = false;
    std::function<void()> release;
    Color backdrop;
    Rect allowed;
    /// Of each step of the picture, what `FindPainted` found.
    std::vector<Rect> painted;
    /// Of each rectangle drawn again, what `Open` gives, kept for its room.
    std::vector<std::vector<Rect>> opens;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<StillCopy> still;
    std::unordered_map<std::type_index, std::shared_ptr<void>> resources;
    unsigned framebuffer = 0;
    Rect viewport;
    Vec2 halfCanvas{1};
    int pictureNumber = 0;
    int customDrawCalls = 0;
    int64_t drawnPixels = 0;
};

}  // namespace orvandel
