#include "engine/render/GlWindow.h"

#include <EGL/egl.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/render/Gl.h"

namespace orvandel {
namespace {

/// Whether GL is drawn by the CPU, as the drivers that need no GPU say in the name they give.
bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (renderer.find(software) != std::string_view::npos) return true;
    return false;
}

}  // namespace

Video::Video(Driver driver) {
    const bool offscreen = driver == Driver::Offscreen;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Asked for a display that cannot be there, the Wayland library prints a complaint of its own.
    if (!named && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError(fmt::format("No display can be opened: {}", SDL_GetError()));
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view chosen = SDL_GetCurrentVideoDriver();
    if (!named && (chosen == "offscreen" || chosen == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError("No display can be opened. Check DISPLAY or WAYLAND_DISPLAY.");
    }
}

GlWindow::GlWindow(const Video&, glm::ivec2 size, uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const auto open = [&] {
        context.reset();
        window.reset(SDL_CreateWindow(std::string(App::kName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, flags | SDL_WINDOW_OPENGL));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
    };
    open();
    // A display without EGL may still offer GLES through GLX.
    if (!context && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        const std::string reason = SDL_GetError();
        window.reset();
        SDL_GL_UnloadLibrary();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        open();
        if (!context) SDL_SetError("%s", reason.c_str());
    }
    if (!context) throw FatalError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    // Through EGL a window may be asked to keep its back buffer; otherwise a swap leaves it undefined.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    keepsBackBuffer = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                      eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    // X11 puts part of a window's surface on the display, where a swap of GL drawn in software sends all of it. SDL
    // would otherwise make the surface a texture drawn through GL again.
    const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (video == "x11" && !(flags & SDL_WINDOW_HIDDEN) && DrawsInSoftware()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        throughSurface = SDL_GetWindowSurface(window.get()) != nullptr;
    }
}

}  // namespace orvandel
