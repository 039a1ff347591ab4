#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace orvandel {

struct WindowShape {
    /// The window's size as the desktop measures it, and in pixels.
    Vec2 points{1}, pixels{1};
    /// In pixels from the bottom left.
    Rect picture;
};

/// Hands the window's mouse, fingers and keyboard to `Input`. The mouse is pointer 0.
class WindowInput {
public:
    explicit WindowInput(const WindowShape& shape) : shape(shape) {}

    void Handle(const SDL_Event& event);
    /// Lets the input method work only while a text input has the keyboard.
    void FollowTyping();

private:
    /// From fractions of the window, counted from its top left.
    Vec2 ToPixel(Vec2 fraction) const;
    Vec2 MousePixel(int x, int y) const { return ToPixel((Vec2(x, y) + 0.5f) / shape.points); }
    void Press(int pointer, Vec2 pixel);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);

    const WindowShape& shape;
    /// By pointer, from 1.
    std::vector<std::optional<SDL_FingerID>> fingers;
    Vec2 mouse{0}, lastPress{0};
};

}  // namespace orvandel
