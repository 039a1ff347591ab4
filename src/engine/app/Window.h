#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace orvandel {

class Application;

/// The desktop window, with its GL context. It keeps a portrait picture, whatever shape the player gives it.
class Window {
public:
    /// Without a size it fits the display. Throws `FatalError` when there is no display or no GLES 3.
    explicit Window(std::optional<Vec2> size);
    ~Window();

    /// Gives `Screen` the picture's size. Call it once the application exists, before its scene is built.
    void ShareSize() const;
    /// Runs frames until the window is closed or lost, its display is lost, SIGINT or SIGTERM arrives, or the game asks
    /// to quit.
    void Run(Application& application, const std::function<void()>& afterFirstFrame = {});

    /// Says why the game cannot start in a message box, and returns once the player has closed it. A game started
    /// from a desktop's menu has no terminal to print to. Without a display, or on an off-screen one, it does nothing.
    static void TellWhyItCannotStart(const std::string& reason);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace orvandel
