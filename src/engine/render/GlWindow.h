#pragma once

#include <SDL.h>

#include <memory>

#include "engine/base/Math.h"

namespace orvandel {

/// SDL's video, for as long as it lives. Throws `FatalError` when there is no display and one is needed.
class Video {
public:
    enum class Driver { Display, Offscreen };

    explicit Video(Driver driver);
    Video(const Video&) = delete;
    ~Video() {
        if (!abandoned) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Leaves SDL's video as it is, for a display that is gone.
    void Abandon() { abandoned = true; }

private:
    bool abandoned = false;
};

/// A window with a current GLES 3 context. Throws `FatalError` when there is no GLES 3.
class GlWindow {
public:
    GlWindow(const Video& video, glm::ivec2 size, uint32_t flags);

    SDL_Window* Get() const { return window.get(); }
    /// Whether what was shown stays after the next picture is shown, so that only what changed need be drawn.
    bool KeepsBackBuffer() const { return keepsBackBuffer || throughSurface; }
    /// Whether pictures are shown through the window's own surface rather than swapped. GL drawn in software would
    /// otherwise send the whole window to the display at each swap, however little changed.
    bool ShowsThroughSurface() const { return throughSurface; }
    /// Forgets the window and its context without destroying them, for a display that is gone.
    void Abandon() {
        context.release();
        window.release();
    }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    bool keepsBackBuffer = false, throughSurface = false;
};

}  // namespace orvandel
