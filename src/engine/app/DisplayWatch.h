#pragma once

#include <SDL.h>

namespace orvandel {

/// Notices that the window was destroyed from outside or that the display went away (a logout, a crashed server).
/// Xlib meets either as an error in whatever call comes next, and its own handlers end the process there, while other
/// threads run and nothing is saved. Here they only mark the display lost, so that the game can end as it does on
/// SIGTERM. Elsewhere than on X11 it never reports a loss.
class DisplayWatch {
public:
    explicit DisplayWatch(SDL_Window* window);
    DisplayWatch(const DisplayWatch&) = delete;
    ~DisplayWatch();

    /// Looks at each of the window's events, among which the news that it has been destroyed.
    void Notice(const SDL_Event& event);
    /// Whether the window or its display is gone, so that nothing of it may be touched any more.
    bool Lost() const;

private:
    unsigned long xWindow = 0;
};

}  // namespace orvandel
