#include "engine/app/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/DisplayWatch.h"
#include "engine/app/WindowInput.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Time.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// Width over height: the first window's, and the range of the picture's.
constexpr float kUsualAspect = 9.0f / 16, kNarrowestAspect = 9.0f / 22, kWidestAspect = 3.0f / 4;
constexpr float kShareOfDisplay = 0.9f, kTallestFirstWindow = 1280;
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kIconSize = 256;
/// After a longer stall the game carries on where it was, and does not jump.
constexpr float kLongestFrame = 0.25f;
/// A signal that another thread catches does not end a wait for events, so the wait has a limit.
constexpr int kLongestWaitMilliseconds = 500;
/// A size that has lasted this long is no longer being dragged.
constexpr std::chrono::milliseconds kResizeRest{300};
/// Out of focus, the window keeps its motion at no more than this rate, as it is not what the player is looking at.
constexpr int kUnfocusedFrameRate = 30;

Video OpenDisplay() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // EGL can keep a window's back buffer from one swap to the next, so that a frame draws only what changed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL turns these into a quit event, unless they are ignored, as a shell's background job inherits them.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    return Video(Video::Driver::Display);
}

Vec2 FittingSize() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const float height =
        std::min(kShareOfDisplay * std::min<float>(display.h, display.w / kUsualAspect), kTallestFirstWindow);
    return glm::round(Vec2(kUsualAspect, 1) * height);
}

void SetIcon(SDL_Window* window) {
    Bitmap icon = SpriteSource::Get("art/app_icon").Rasterise(glm::ivec2(kIconSize));
    for (Bitmap::Pixel& pixel : icon.pixels)
        pixel = Bitmap::Pixel(glm::ivec3(pixel) * 255 / std::max<int>(pixel.a, 1), pixel.a);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kIconSize, kIconSize, 32,
                                                              kIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool HasDisplay() {
    const std::string_view driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy") return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

WindowShape Measure(SDL_Window* window) {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    const Vec2 whole = glm::max(pixels, 1);
    const Vec2 size = glm::ceil(glm::min(whole, Vec2(whole.y * kWidestAspect, whole.x / kNarrowestAspect)));
    const Vec2 corner = glm::floor((whole - size) / 2.0f);
    return {glm::max(points, 1), whole, {corner, corner + size}};
}

}  // namespace

struct Window::State {
    explicit State(std::optional<Vec2> size)
        : window(video, size ? *size : FittingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}
    // Whatever SDL would do to a lost window or display meets only errors there, and the process is about to end.
    ~State() {
        if (!watch.Lost()) return;
        window.Abandon();
        video.Abandon();
    }

    void Handle(const SDL_Event& event, Application& application);
    void FollowSize();

    Video video = OpenDisplay();
    GlWindow window;
    DisplayWatch watch{window.Get()};
    Renderer renderer;
    WindowShape shape;
    WindowInput input{shape};
    Clock::time_point lastResize;
    /// The window has lost what it showed, or shows it elsewhere.
    bool mustPresent = true;
};

Window::Window(std::optional<Vec2> size) : state(std::make_unique<State>(size)) {
    Fonts::Load();
    SetIcon(state->window.Get());
    SDL_SetWindowMinimumSize(state->window.Get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::TellWhyItCannotStart(const std::string& reason) {
    if (!HasDisplay()) return;
    const std::string title = fmt::format("{} cannot start", App::kName);
    // A display that cannot be reached gives no box, and the terminal's line is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

void Window::ShareSize() const { state->FollowSize(); }

void Window::State::FollowSize() {
    if (const WindowShape before = std::exchange(shape, Measure(window.Get())); before.pixels != shape.pixels)
        mustPresent = true;
    if (shape.picture.Size() == Screen::Size()) return;
    lastResize = Clock::now();
    Screen::Resize(shape.picture.Size());
    for (Canvas* canvas : Canvas::InDrawingOrder()) canvas->FitToScreen();
}

void Window::State::Handle(const SDL_Event& event, Application& application) {
    watch.Notice(event);
    // A lost window or display ends the game as SIGTERM does.
    if (event.type == SDL_QUIT || watch.Lost()) application.quitRequested = true;
    if (event.type != SDL_WINDOWEVENT) return input.Handle(event);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_EXPOSED: mustPresent = true; return;
    }
}

void Window::Run(Application& application, const std::function<void()>& afterFirstFrame) {
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    bool swapDue = false;
    const auto swap = [&] {
        if (std::exchange(swapDue, false)) state->renderer.Show(state->window);
    };
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event, application);
        if (application.quitRequested || state->watch.Lost()) return;
        if (application.IsPaused()) {
            swap();
            SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
            lastFrame = Clock::now();
            continue;
        }
        state->FollowSize();
        const Clock::time_point now = Clock::now();
        bool drawn = false;
        // The rasteriser draws the last picture while this frame runs, and goes on while the next is prepared and
        // painted: the last is shown only once the next is about to be drawn over it.
        const auto paint = [&] {
            if (swapDue) state->renderer.Prepare();
            state->renderer.SetResizing(now - state->lastResize < kResizeRest);
            state->renderer.Paint(swap);
        };
        application.RunFrame(std::min(Duration(now - std::exchange(lastFrame, now)).count(), kLongestFrame),
                             {.paint = paint, .draw = [&] { drawn = state->renderer.Draw(); }});
        state->input.FollowTyping();
        // A picture like the last one is not shown again.
        if (drawn || state->mustPresent) {
            const bool whole = std::exchange(state->mustPresent, false) || !state->window.KeepsBackBuffer();
            state->renderer.Present(state->window, state->shape.picture.min.x, state->shape.picture.min.y, whole);
            state->renderer.Submit();
            swapDue = true;
        }
        if (Time::FrameCount() == 1) {
            swap();
            if (afterFirstFrame) afterFirstFrame();
        }

        const int rate =
            application.IsFocused() ? Time::TargetFrameRate() : std::min(Time::TargetFrameRate(), kUnfocusedFrameRate);
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(rate, 1);
        nextFrame = std::max(nextFrame + period, Clock::now() - period);
        // A frame with time to spare is shown at once; a late one is shown once the next one has been made.
        if (Clock::now() < nextFrame) swap();
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace orvandel
