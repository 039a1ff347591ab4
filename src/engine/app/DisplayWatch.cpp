#include "engine/app/DisplayWatch.h"

#include <SDL_syswm.h>
#include <fmt/format.h>

#include <atomic>

#include "engine/base/Log.h"

namespace orvandel {
namespace {

/// Xlib's handlers are the process's, and so is their finding.
std::atomic<bool> lost = false;

void MarkLost(std::string_view why) {
    if (!lost.exchange(true)) Log::Warning(fmt::format("The display is lost ({}); the game ends.", why));
}

// Any error ends the game: Xlib's own handler would have ended the process.
int OnError(Display*, XErrorEvent* error) {
    MarkLost(fmt::format("X error {} on request {}.{}", error->error_code, error->request_code, error->minor_code));
    return 0;
}

int OnConnectionLost(Display*) {
    MarkLost("the connection to the X server broke");
    return 0;
}

/// Xlib calls this after the handler above. Where it returns, every later call on that display does nothing.
void AfterConnectionLost(Display*, void*) {}

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    lost = false;
    xWindow = info.info.x11.window;
    XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, AfterConnectionLost, nullptr);
    // SDL hands on the raw events only when asked, and drops the one that says a window was destroyed.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// The handlers stay: SDL's own teardown would meet the lost display's errors too.
DisplayWatch::~DisplayWatch() {
    if (xWindow) SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

void DisplayWatch::Notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& raw = event.syswm.msg->msg.x11.event;
    if (raw.type == DestroyNotify && raw.xdestroywindow.window == xWindow) MarkLost("the window was destroyed");
}

bool DisplayWatch::Lost() const { return xWindow && lost; }

}  // namespace orvandel
