#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/render/Gl.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureRecord.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

constexpr Color kBackdrop = Color::Hex(0x0E1230);
/// Pixels in the order blue, green, red, alpha, as the extension that reads them so names the format.
constexpr GLenum kBgra = 0x80E1;
constexpr float kFaintest = 0.5f / 255;

struct Stroke {
    Graphic* graphic;
    Painter::State state;
};

template <class T>
const T* Shown(const Node& node) {
    for (const auto& component : node.Components())
        if (const Component& each = *component; typeid(each) == typeid(T) && each.IsShown())
            return static_cast<const T*>(&each);
    return nullptr;
}

/// Whether nothing that was drawn before it can be seen.
bool HidesScreen(const Stroke& stroke, const Rect& screen) {
    const auto covers = [&](const Rect& rect) { return rect.Intersection(screen) == screen; };
    const Node& node = stroke.graphic->GetNode();
    const Mat4& world = node.WorldMatrix();
    return stroke.state.alpha >= 1 && world[0].y == 0 && world[1].x == 0 && covers(stroke.state.clip) &&
           covers(node.WorldRect()) && stroke.graphic->IsOpaque();
}

/// Lists the graphics on and below a node, in drawing order.
void Collect(const Node& node, Painter::State state, std::vector<Stroke>& strokes) {
    if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    if (const auto* group = Shown<CanvasGroup>(node)) {
        state.alpha *= Clamp01(group->alpha);
        state.grey = state.grey || group->grey;
        if (state.alpha < kFaintest) return;
    }
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsShown())
            strokes.push_back({graphic, state});
    if (Shown<Mask>(node)) state.clip = state.clip.Intersection(node.WorldRect());
    if (state.clip.Empty()) return;
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), state, strokes);
}

struct HiddenWindow {
    Video video{Video::Driver::Offscreen};
    GlWindow window{video, {16, 16}, SDL_WINDOW_HIDDEN};
};

/// One context serves every offscreen renderer and is never closed: the driver is slow to load, and unloading it loses
/// memory that a leak checker would blame on us.
void OpenOffscreenContext() { [[maybe_unused]] static const HiddenWindow& window = *new HiddenWindow; }

}  // namespace

struct Renderer::State {
    std::optional<Gl::Target> target;
    Painter painter;
    std::vector<Stroke> strokes;
    /// Of the picture, what changed since it was last shown, and where that was.
    std::vector<Rect> unshown;
    std::optional<glm::ivec2> shownAt;
    /// Presented but not yet shown: for a window shown through its surface, where in the picture, and whether the
    /// rest of the window is to be darkened.
    std::vector<Rect> toShow;
    bool showWhole = false;
    /// Only ever grows: read back each frame, it is not filled first.
    std::vector<Bitmap::Pixel> rows;
    /// Whether GL reads pixels in the order blue, green, red, alpha, the order of a surface of 24 bits in memory.
    std::optional<bool> readsBgra;
    /// Signalled once the last submitted picture is drawn.
    GLsync submitted = nullptr;
    /// Whether the canvases have been gone through for the next `Draw`.
    bool painted = false;
};

Renderer::Renderer() : state(std::make_unique<State>()) {}
Renderer::~Renderer() {
    if (state->submitted) glDeleteSync(state->submitted);
}

std::unique_ptr<Renderer> Renderer::Offscreen() {
    OpenOffscreenContext();
    return std::make_unique<Renderer>();
}

// Once the last picture is known to be drawn, what is done ahead only delays the next, and may be done for nothing: a
// heap whose objects only trembled is drawn as it was, not as it is.
void Renderer::Prepare() {
    auto& [target, painter, strokes, unshown, shownAt, toShow, showWhole, rows, readsBgra, submitted, painted] = *state;
    if (submitted && glClientWaitSync(submitted, 0, 0) != GL_TIMEOUT_EXPIRED) return;
    const Vec2 half = Screen::CanvasSize() / 2.0f;
    strokes.clear();
    for (const Canvas* canvas : Canvas::InDrawingOrder()) Collect(canvas->GetNode(), {.clip = {-half, half}}, strokes);
    for (const Stroke& stroke : strokes) stroke.graphic->Foresee(painter);
}

void Renderer::Paint(std::function<void()> release) {
    auto& [target, painter, strokes, unshown, shownAt, toShow, showWhole, rows, readsBgra, submitted, painted] = *state;
    const glm::ivec2 size = Screen::Size();
    if (!target || target->Size() != size) {
        if (release) {
            release();
            release = nullptr;
        }
        target.emplace(size);
        painter.Forget();
        shownAt.reset();
    }
    painter.Begin(target->framebuffer.Id(), Vec2(0), kBackdrop, std::move(release));

    strokes.clear();
    for (const Canvas* canvas : Canvas::InDrawingOrder()) Collect(canvas->GetNode(), painter.state, strokes);
    const Rect screen{painter.state.clip.min + 0.1f, painter.state.clip.max - 0.1f};
    size_t first = strokes.size();
    while (first > 0)
        if (HidesScreen(strokes[--first], screen)) break;
    for (const Stroke& stroke : std::span(strokes).subspan(first)) {
        painter.state = stroke.state;
        stroke.graphic->Paint(painter);
    }
    painted = true;
}

bool Renderer::Draw() {
    if (!state->painted) Paint();
    auto& [target, painter, strokes, unshown, shownAt, toShow, showWhole, rows, readsBgra, submitted, painted] = *state;
    painted = false;
    const std::vector<Rect> changed = painter.End();
    unshown.insert(unshown.end(), changed.begin(), changed.end());
    unshown = Merged(std::move(unshown), 4);
    return !changed.empty();
}

void Renderer::Present(const GlWindow& window, int left, int bottom, bool whole) {
    auto& [target, painter, strokes, unshown, shownAt, toShow, showWhole, rows, readsBgra, submitted, painted] = *state;
    if (!target) return;
    const glm::ivec2 corner(left, bottom);
    if (window.ShowsThroughSurface()) {
        if (whole || shownAt != corner) {
            showWhole = true;
            unshown = {Rect{Vec2(0), target->Size()}};
        }
        toShow.insert(toShow.end(), unshown.begin(), unshown.end());
        toShow = Merged(std::move(toShow), 4);
        unshown.clear();
        shownAt = corner;
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (whole || shownAt != corner) {
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        unshown = {Rect{Vec2(0), target->Size()}};
    }
    for (const Rect& rect : unshown) {
        const glm::ivec2 from(rect.min), to(rect.max);
        glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x + left, from.y + bottom, to.x + left, to.y + bottom,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    unshown.clear();
    shownAt = corner;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Show(GlWindow& window) {
    auto& [target, painter, strokes, unshown, shownAt, toShow, showWhole, rows, readsBgra, submitted, painted] = *state;
    if (!window.ShowsThroughSurface()) return SDL_GL_SwapWindow(window.Get());
    SDL_Surface* surface = SDL_GetWindowSurface(window.Get());
    if (!target || !shownAt || !surface || (toShow.empty() && !showWhole)) return;
    const bool whole = std::exchange(showWhole, false);
    if (whole) {
        const auto channel = [](float value) { return static_cast<Uint8>(value * 255 + 0.5f); };
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, channel(kBackdrop.r), channel(kBackdrop.g), channel(kBackdrop.b)));
        toShow = {Rect{Vec2(0), target->Size()}};
    }
    // GL counts rows from the bottom, the surface from the top.
    const Rect bounds{Vec2(0), Vec2(surface->w, surface->h)};
    std::vector<SDL_Rect> shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer.Id());
    if (!readsBgra) readsBgra = Gl::HasExtension("GL_EXT_read_format_bgra");
    // Such a surface's fourth byte is padding, so GL's rows need no conversion, only copying.
    const bool asRead = *readsBgra && surface->format->format == SDL_PIXELFORMAT_RGB888;
    for (const Rect& rect : toShow) {
        const Rect placed = Rect{rect.min + Vec2(*shownAt), rect.max + Vec2(*shownAt)}.Intersection(bounds);
        if (placed.Empty()) continue;
        const glm::ivec2 from(placed.min), to(placed.max), size = to - from, source = from - *shownAt;
        if (const size_t count = size_t(size.x) * size.y; rows.size() < count) rows.resize(count);
        glReadPixels(source.x, source.y, size.x, size.y, asRead ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        auto* pixels = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < size.y; ++y) {
            const Bitmap::Pixel* row = &rows[size_t(y) * size.x];
            uint8_t* line = pixels + size_t(surface->h - 1 - (from.y + y)) * surface->pitch +
                            size_t(from.x) * surface->format->BytesPerPixel;
            if (asRead)
                std::memcpy(line, row, size_t(size.x) * sizeof(Bitmap::Pixel));
            else
                SDL_ConvertPixels(size.x, 1, SDL_PIXELFORMAT_RGBA32, row, size.x * 4, surface->format->format, line,
                                  surface->pitch);
        }
        shown.push_back({from.x, surface->h - to.y, size.x, size.y});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    toShow.clear();
    if (whole)
        SDL_UpdateWindowSurface(window.Get());
    else
        SDL_UpdateWindowSurfaceRects(window.Get(), shown.data(), static_cast<int>(shown.size()));
}

void Renderer::Forget() { state->painter.Forget(); }

void Renderer::SetResizing(bool resizing) { state->painter.stretchScenery = resizing; }
void Renderer::Submit() {
    if (state->submitted) glDeleteSync(state->submitted);
    state->submitted = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}
void Renderer::Finish() { glFinish(); }
int Renderer::DrawCalls() const { return state->painter.DrawCalls(); }
int64_t Renderer::DrawnPixels() const { return state->painter.DrawnPixels(); }

Bitmap Renderer::LastPicture() {
    const Rect& area = state->painter.Viewport();
    Bitmap picture(area.Size());
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    if (!state->target) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, state->target->framebuffer.Id());
    glReadPixels(area.min.x, area.min.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

bool Renderer::SavePng(const std::filesystem::path& file) {
    Bitmap picture = LastPicture();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.size.x, picture.size.y, 32,
                                           picture.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || picture.pixels.empty()) return false;
    // The encoder does not notice a failed write, so it writes to memory. Noise grows a little when compressed.
    std::string png(picture.pixels.size() * sizeof(Bitmap::Pixel) * 2 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory(SDL_RWFromMem(png.data(), png.size()), SDL_RWclose);
    if (IMG_SavePNG_RW(surface.get(), memory.get(), SDL_FALSE) != 0) return false;
    return std::ofstream(file, std::ios::binary).write(png.data(), SDL_RWtell(memory.get())).flush().good();
}

}  // namespace orvandel
