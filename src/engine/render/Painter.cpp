#include "engine/render/Painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/PictureRecord.h"
#include "engine/render/SpriteSource.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

/// From this share of the screen on, a cheaper way of filling a shape is worth a draw call of its own.
/// Plain colour gains the most.
constexpr float kLargeShape = 0.25f, kLargePlainShape = 0.08f;
constexpr size_t kMostCorners = 8;

struct Corner {
    Vec2 position, uv;
    Vec4 color;
};

/// Convex, in canvas space. Each edge of a clip can add one corner.
struct Polygon {
    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// Keeps the part whose coordinate on that axis lies on that side (1 or -1) of the limit.
    void Cut(int axis, float limit, float side) {
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const Corner &a = whole.corners[i], &b = whole.corners[(i + 1) % whole.count];
            const float depthA = (a.position[axis] - limit) * side, depthB = (b.position[axis] - limit) * side;
            if (depthA >= 0) Add(a);
            if ((depthA >= 0) == (depthB >= 0)) continue;
            const float t = depthA / (depthA - depthB);
            Add({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
        }
    }

    std::array<Corner, kMostCorners + 4> corners;
    size_t count = 0;
};

std::array<Vec3, 4> CornersOf(const Mat4& transform, const Rect& rect) {
    const auto at = [&](float x, float y) { return Vec3(transform[0] * x + transform[1] * y + transform[3]); };
    return {at(rect.min.x, rect.min.y), at(rect.max.x, rect.min.y), at(rect.max.x, rect.max.y),
            at(rect.min.x, rect.max.y)};
}

constexpr Rect kNoBounds{Vec2(1e30f), Vec2(-1e30f)}, kEverywhere{Vec2(-1e30f), Vec2(1e30f)};

Rect Including(const Rect& bounds, Vec2 point) { return {glm::min(bounds.min, point), glm::max(bounds.max, point)}; }

Vec4 Premultiplied(Color color, const Painter::State& state, Blend blend) {
    const Vec3 rgb = glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f);
    const float alpha = Clamp01(color.a) * Clamp01(state.alpha);
    return {(state.grey ? Vec3(Luma(rgb)) : rgb) * alpha, blend == Blend::Additive ? 0 : alpha};
}

/// Whether the corners, in any order, make an upright rectangle over which the texture coordinates run upright too.
bool IsUpright(std::span<const Batch::Vertex> corners) {
    if (corners.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Batch::Vertex &a = corners[i], &b = corners[(i + 1) % 4];
        const bool alongY = a.position.x == b.position.x && a.uv.x == b.uv.x;
        const bool alongX = a.position.y == b.position.y && a.uv.y == b.uv.y;
        if (alongX == alongY) return false;
    }
    return true;
}

/// Of a parallelogram that shows the whole sprite, the part that can have any colour, or else all of it.
Rect Reached(const Sprite& sprite, std::span<const PaintVertex> corners) {
    constexpr Vec2 kWhole[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (sprite.reach >= 1 || corners.size() != 4) return kEverywhere;
    for (size_t i = 0; i < 4; ++i)
        if (corners[i].uv != kWhole[i]) return kEverywhere;
    const Vec2 a(corners[0].position), b(corners[1].position), c(corners[2].position), d(corners[3].position);
    const Vec2 alongU = b - a, alongV = d - a;
    if (glm::any(glm::greaterThan(glm::abs(a + c - b - d), 1e-3f * (glm::abs(alongU) + glm::abs(alongV)))))
        return kEverywhere;
    // A disc of the sprite becomes an ellipse, whose half width is the length of the row of the mapping.
    const Vec2 half = sprite.reach * glm::sqrt(alongU * alongU + alongV * alongV), middle = (a + c) / 2.0f;
    return {middle - half, middle + half};
}

/// The pixels that a step certainly paints opaque, whatever lies beneath them.
Rect Painted(const PictureRecord& record, const PictureRecord::Step& step, const Rect& viewport) {
    if (step.custom >= 0) return step.opaque;
    if (!step.solid || !step.upright) return {};
    Rect shape = kNoBounds;
    for (const Batch::Vertex& corner : record.VerticesOf(step))
        shape = Including(shape, viewport.min + (corner.position + 1.0f) / 2.0f * viewport.Size());
    // A pixel is painted when its centre lies inside, so the whole pixels within are.
    return {glm::ceil(shape.min), glm::floor(shape.max)};
}

/// Of the pixels `open`, those that a step painting `painted` opaque leaves to show what lies beneath. One that paints
/// them all leaves none, and one that paints a band right across them, along one of their edges, leaves the rest.
Rect Uncovered(const Rect& painted, const Rect& open) {
    if (painted.Empty() || open.Empty()) return open;
    Rect left = open;
    for (int axis : {0, 1}) {
        const int across = 1 - axis;
        if (painted.min[across] > open.min[across] || painted.max[across] < open.max[across]) continue;
        if (painted.min[axis] <= left.min[axis]) left.min[axis] = std::max(left.min[axis], painted.max[axis]);
        if (painted.max[axis] >= left.max[axis]) left.max[axis] = std::min(left.max[axis], painted.min[axis]);
    }
    return left;
}

}  // namespace

/// Software GL copies pixels many times faster than it draws them, so a large opaque shape that stays as it was, such
/// as the scenery, is drawn once more into a texture of the picture's size, the same way and so to the same pixels,
/// and from then on copied from there.
struct Painter::StillCopy {
    /// Its shape's texture may show other texels now, or the picture is to be drawn whole.
    void Drop() { copied = seen = std::nullopt; }

    std::optional<Gl::Texture> texture;
    Gl::Framebuffer framebuffer;
    /// The key of the shape in the copy, and the texture that it shows.
    std::optional<uint64_t> copied;
    GLuint texelsOf = 0;
    /// The last shape that could have been copied, and the picture in which it was. A shape is copied only once a
    /// second picture draws it, or one that changes every time would cost a copy in each.
    std::optional<uint64_t> seen;
    int seenIn = 0;
};

Painter::Painter()
    : batch(std::make_unique<Batch>()),
      record(std::make_unique<PictureRecord>()),
      last(std::make_unique<PictureRecord>()),
      atlas(std::make_unique<Atlas>([this] { Discarding(); })),
      still(Gl::IsSoftware() ? std::make_unique<StillCopy>() : nullptr) {}
Painter::~Painter() = default;

Sprite Painter::GetSprite(std::string_view name, Vec2 pixels) {
    if (name.empty()) return {};
    const SpriteSource& source = SpriteSource::Get(name);
    const auto kept = stretchScenery && source.IsScenery() ? atlas->LastSize(source) : std::nullopt;
    return atlas->Get(source, kept.value_or(source.RasterSize(pixels)), state.grey);
}

Sprite Painter::GetGlyph(const GlyphShape& shape) { return atlas->Get(shape, state.grey); }

void Painter::Draw(const Sprite& sprite, std::span<const PaintVertex> corners, Blend blend) {
    Polygon polygon;
    Rect bounds = kNoBounds;
    bool visible = false, opaque = blend == Blend::Opaque;
    for (const PaintVertex& corner : corners) {
        Vec2 position = corner.position;
        if (state.projection) {
            const Vec4 projected = *state.projection * Vec4(corner.position, 1);
            if (projected.w <= 0) return;
            position = Vec2(projected) / projected.w * halfCanvas;
        }
        const Vec4 color = Premultiplied(corner.color, state, blend);
        visible = visible || color != Vec4(0);
        opaque = opaque && color.a >= 1;
        bounds = Including(bounds, position);
        polygon.Add({position, corner.uv, color});
    }
    const Rect shown = bounds.Intersection(state.clip);
    if (!visible || shown.Empty()) return;
    for (int axis : {0, 1}) {
        if (bounds.min[axis] < shown.min[axis]) polygon.Cut(axis, shown.min[axis], 1);
        if (bounds.max[axis] > shown.max[axis]) polygon.Cut(axis, shown.max[axis], -1);
    }

    const Vec2 share = shown.Size() / (2.0f * halfCanvas);
    const bool large = share.x * share.y >= (sprite.texture ? kLargeShape : kLargePlainShape);
    const Sprite& used = sprite.texture || large ? sprite : atlas->White();
    std::array<Batch::Vertex, kMostCorners + 4> vertices;
    for (size_t i = 0; i < polygon.count; ++i) {
        const auto& [position, uv, color] = polygon.corners[i];
        vertices[i] = {position / halfCanvas, used.uv.min + used.uv.Size() * uv, color * 255.0f + 0.5f};
    }
    const std::span shape = std::span(vertices).first(polygon.count);
    const Batch::Fill fill{
        .texture = used.texture, .blended = !(opaque && large), .filtered = used.needsFiltering || !large};
    if (offscreen > 0) return batch->Add(shape, fill);
    // The texels of an upright shape are found in its pixels, which must therefore span it.
    const bool upright = IsUpright(shape);
    const Rect reached = upright || state.projection ? shown : shown.Intersection(Reached(sprite, corners));
    record->AddShape(shape, fill, PixelsOf(reached), upright, opaque);
    if (drawingNow) batch->Add(shape, fill);
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec3, 4>& corners, Color color, Blend blend,
                       const Rect& uv) {
    const PaintVertex vertices[] = {{corners[0], uv.min, color},
                                    {corners[1], {uv.max.x, uv.min.y}, color},
                                    {corners[2], uv.max, color},
                                    {corners[3], {uv.min.x, uv.max.y}, color}};
    Draw(sprite, vertices, blend);
}

void Painter::DrawRect(const Sprite& sprite, const Mat4& transform, const Rect& rect, Color color, Blend blend,
                       const Rect& uv) {
    DrawQuad(sprite, CornersOf(transform, rect), color, blend, uv);
}

bool Painter::IsClippedAway(const Mat4& transform, const Rect& rect) const {
    Rect bounds = kNoBounds;
    for (Vec3 corner : CornersOf(transform, rect)) bounds = Including(bounds, corner);
    return IsClippedAway(bounds);
}

void Painter::Flush() {
    if (offscreen > 0 || drawingNow) batch->Flush();
}

void Painter::DrawOffscreen(const std::function<int()>& draw) {
    batch->Flush();
    const State before = state;
    ++offscreen;
    struct Leave {
        ~Leave() { --painter.offscreen; }
        Painter& painter;
    } leave{*this};
    ResetGl();
    customDrawCalls += draw();
    batch->Flush();
    state = before;
    ResetGl();
}

void Painter::DrawOnPicture(std::function<int()> draw, const Rect& canvasRect, unsigned texture, const Rect& uv,
                            bool costly, bool opaque) {
    auto onPicture = [this, draw = std::move(draw), drawnState = state] {
        batch->Flush();
        const State before = std::exchange(state, drawnState);
        BindPicture();
        const int drawCalls = draw();
        batch->Flush();
        state = before;
        ResetGl();
        return drawCalls;
    };
    if (offscreen > 0) return BindPicture(), void(customDrawCalls += onPicture());
    const Rect pixels = PixelsOf(canvasRect.Intersection(state.clip));
    if (pixels.Empty()) return;
    if (drawingNow) customDrawCalls += onPicture();
    // Wherever it is drawn again, it is allowed the clip's pixels.
    record->AddCustom(std::move(onPicture), pixels, texture, uv, costly,
                      opaque ? ClipPixels().Intersection(viewport) : Rect{});
}

void Painter::NoteChanged(unsigned texture, const Rect& uv) {
    record->NoteChanged(texture, uv);
    if (still && still->texelsOf == texture) still->Drop();
}

Rect Painter::ClipPixels() const {
    return {glm::round(viewport.min + Screen::ToPixels(state.clip.min)),
            glm::round(viewport.min + Screen::ToPixels(state.clip.max))};
}

Rect Painter::Allowed() const { return ClipPixels().Intersection(allowed); }

void Painter::BindPicture() {
    ResetGl();
    const Rect pixels = Allowed();
    const glm::ivec2 size = glm::max(glm::ivec2(pixels.Size()), 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

Rect Painter::PixelsOf(const Rect& canvasRect) const {
    const Vec2 scale = viewport.Size() / (2.0f * halfCanvas);
    const Vec2 from = viewport.min + (canvasRect.min + halfCanvas) * scale;
    const Vec2 to = viewport.min + (canvasRect.max + halfCanvas) * scale;
    return Rect{glm::floor(from) - 1.0f, glm::ceil(to) + 1.0f}.Intersection(viewport);
}

void Painter::FindPainted() {
    const std::span steps(record->Steps());
    painted.resize(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) painted[i] = Painted(*record, steps[i], viewport);
}

void Painter::Open(const Rect& pixels, std::vector<Rect>& open) const {
    open.resize(painted.size() + 1);
    open.back() = pixels;
    for (size_t i = painted.size(); i > 0; --i) open[i - 1] = Uncovered(painted[i - 1], open[i]);
}

bool Painter::CopyStill(const std::vector<Rect>& open) {
    if (!still) return false;
    // The first step drawn, when it paints all of what the steps after it leave open.
    if (!open.front().Empty()) return false;
    const std::span steps(record->Steps());
    size_t first = 0;
    while (open[first + 1].Empty()) ++first;
    const PictureRecord::Step& step = steps[first];
    if (step.custom >= 0 || step.fill.blended || !step.fill.texture) return false;
    StillCopy& copy = *still;
    if (copy.copied != step.key) {
        if (copy.seen != step.key || copy.seenIn == pictureNumber) {
            copy.seen = step.key;
            copy.seenIn = pictureNumber;
            return false;
        }
        const glm::ivec2 size(viewport.max);
        if (!copy.texture || copy.texture->Size() != size) {
            copy.texture.emplace(size);
            glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.Id());
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture->Id(), 0);
        }
        ResetGl();
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.Id());
        batch->Add(record->VerticesOf(step), step.fill);
        batch->Flush();
        copy.copied = step.key;
        copy.texelsOf = step.fill.texture;
    }
    const glm::ivec2 from(open[first + 1].min), to(open[first + 1].max);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

// What lies under a step that paints pixels opaque cannot be seen there, so each step is drawn only where the steps
// after it leave open, and what all of them hide is neither drawn nor cleared.
void Painter::Replay(const std::vector<Rect>& open, bool copied) {
    const Rect before = allowed;
    const std::span steps(record->Steps());
    const auto clipTo = [&](const Rect& rect) {
        batch->Flush();
        allowed = rect;
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec2 size = glm::max(glm::ivec2(rect.Size()), 0);
        glScissor(rect.min.x, rect.min.y, size.x, size.y);
    };
    ResetGl();
    clipTo(open.front());
    if (!open.front().Empty()) {
        glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const PictureRecord::Step& step = steps[i];
        const Rect& shown = open[i + 1];
        if (step.pixels.Intersection(shown).Empty() || std::exchange(copied, false)) continue;
        if (shown != allowed) clipTo(shown);
        if (step.custom < 0) {
            batch->Add(record->VerticesOf(step), step.fill);
            continue;
        }
        customDrawCalls += record->CustomOf(step)();
        clipTo(shown);
    }
    batch->Flush();
    glDisable(GL_SCISSOR_TEST);
    allowed = before;
}

void Painter::Forget() {
    lastIsShown = false;
    if (still) still->Drop();
}

void Painter::Discarding() {
    batch->Flush();
    Forget();
    if (drawingNow || !recording) return;
    // Whatever the atlas is about to lose is drawn now, over the whole picture, and GL is left as it was found.
    GLint framebufferBinding = 0, viewportBox[4], scissorBox[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferBinding);
    glGetIntegerv(GL_VIEWPORT, viewportBox);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    const State before = state;
    std::vector<Rect> open;
    FindPainted();
    Open(viewport, open);
    Release();
    Replay(open);
    state = before;
    drawingNow = true;
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferBinding);
    glViewport(viewportBox[0], viewportBox[1], viewportBox[2], viewportBox[3]);
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    (scissored ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

void Painter::ResetGl() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
    for (GLenum feature : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST, GL_DITHER})
        glDisable(feature);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

void Painter::Release() {
    if (const std::function<void()> given = std::exchange(release, {})) given();
}

void Painter::Begin(unsigned pictureFramebuffer, Vec2 origin, Color backdropColor, std::function<void()> releasing) {
    // A picture that was never finished has left the framebuffer in some state between two.
    if (std::exchange(recording, true)) lastIsShown = false;
    const Rect area{origin, origin + Screen::Size()};
    if (framebuffer != pictureFramebuffer || viewport != area || backdrop != backdropColor) lastIsShown = false;
    if (viewport != area && still) still->Drop();
    framebuffer = pictureFramebuffer;
    viewport = allowed = area;
    backdrop = backdropColor;
    halfCanvas = Screen::CanvasSize() / 2.0f;
    state = {.clip = {-halfCanvas, halfCanvas}};
    batch->drawCalls = customDrawCalls = 0;
    drawnPixels = 0;
    offscreen = 0;
    drawingNow = false;
    release = std::move(releasing);
    record->Clear();
    ++pictureNumber;
    ResetGl();
}

std::vector<Rect> Painter::End() {
    Release();
    std::vector<Rect> changed;
    // A change too small to show leaves the shown picture as it is, and the next one is compared with that.
    if (!drawingNow && lastIsShown && record->LooksLike(*last, 1.0f / viewport.Size())) {
        recording = false;
        ResetGl();
        return changed;
    }
    if (drawingNow) {
        batch->Flush();
        changed = {viewport};
    } else {
        if (lastIsShown) record->HoldStill(*last, 1.0f / viewport.Size());
        FindPainted();
        const auto hides = [this](const PictureRecord::Step& step) {
            return painted[static_cast<size_t>(&step - record->Steps().data())];
        };
        changed = lastIsShown ? record->DifferencesFrom(*last, hides) : std::vector{viewport};
        for (Rect& rect : changed) rect = rect.Intersection(viewport);
        std::erase_if(changed, [](const Rect& rect) { return rect.Empty(); });
        opens.resize(changed.size());
        for (size_t i = 0; i < changed.size(); ++i) Open(changed[i], opens[i]);
        // Copies go first: one that follows drawing in the same picture would wait for it.
        std::vector<bool> copied;
        for (const std::vector<Rect>& open : opens) copied.push_back(CopyStill(open));
        for (size_t i = 0; i < opens.size(); ++i) Replay(opens[i], copied[i]);
    }
    ResetGl();
    // After a discard the atlas may hold other texels where the last picture's shapes found theirs.
    lastIsShown = !drawingNow;
    recording = drawingNow = false;
    std::swap(record, last);
    for (const Rect& rect : changed) drawnPixels += int64_t(rect.Size().x) * int64_t(rect.Size().y);
    return changed;
}

int Painter::DrawCalls() const { return batch->drawCalls + customDrawCalls; }

}  // namespace orvandel
