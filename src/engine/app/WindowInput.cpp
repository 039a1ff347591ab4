/*
 * Turns SDL's mouse, touch and key events into calls on `Input`, with positions in pixels from the
 * picture's bottom left. `Handle` sorts the events; a press must begin inside the picture, while
 * drags and releases are passed on wherever they happen. The place of the last accepted press is
 * kept, and `FollowTyping` puts the input method's field there when typing starts.
 */
#include "engine/app/WindowInput.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Input.h"

namespace orvandel {
namespace {

constexpr int kMouse = 0;
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_d, Key::D},
    {SDLK_n, Key::N},
};

bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & (KMOD_CTRL | KMOD_GUI)) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

}  // namespace

// Flips y, scales to pixels, then takes off the picture's corner. In a window of 1000 by 800
// pixels whose picture begins at (200, 0), the fraction (0.5, 0.25) becomes (500, 600) and then
// (300, 600).
Vec2 WindowInput::ToPixel(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * shape.pixels - shape.picture.min;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse = MousePixel(event.button.x, event.button.y);
            return event.button.state == SDL_PRESSED ? Press(kMouse, mouse) : Input::Release(kMouse, mouse);
        case SDL_MOUSEMOTION:
            mouse = MousePixel(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK) Input::Move(kMouse, mouse);
            return;
        case SDL_MOUSEWHEEL: return Input::Wheel(mouse, event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
    }
}

void WindowInput::Press(int pointer, Vec2 pixel) {
    // The corner is added back because the picture's rectangle is in window pixels.
    if (shape.picture.Contains(pixel + shape.picture.min)) Input::Press(pointer, lastPress = pixel);
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto finger = std::find(fingers.begin(), fingers.end(), event.fingerId);
    if (finger == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (finger == fingers.end()) finger = fingers.emplace(fingers.end());
        *finger = event.fingerId;
    }
    // A finger keeps its slot, and so its pointer, until it lifts. The slot is then emptied, not
    // erased: when the first of two fingers lifts, the second stays pointer 2 and the next to land
    // becomes pointer 1.
    const int pointer = 1 + (finger - fingers.begin());
    const Vec2 pixel = ToPixel({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) return Press(pointer, pixel);
    if (event.type == SDL_FINGERMOTION) return Input::Move(pointer, pixel);
    Input::Release(pointer, pixel);
    finger->reset();
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& event) {
    if (Input::IsTyping() && IsPaste(event.keysym))
        return Input::Type(std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get());
    // A held key repeats only while text is being typed; otherwise it counts once.
    if (event.repeat && !Input::IsTyping()) return;
    for (const auto& [code, key] : kKeys)
        if (code == event.keysym.sym) Input::PressKey(key);
}

void WindowInput::FollowTyping() {
    if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!Input::IsTyping()) return SDL_StopTextInput();
    SDL_StartTextInput();
    // The input method's list opens below the place that was tapped.
    const Vec2 fraction = (lastPress + shape.picture.min) / shape.pixels;
    // `ToPixel` backwards, but ending in points, the unit SDL expects for this rectangle.
    const glm::ivec2 point = Vec2(fraction.x, 1 - fraction.y) * shape.points;
    const SDL_Rect field{point.x, point.y, 1, static_cast<int>(shape.points.y / 40)};
    SDL_SetTextInputRect(&field);
}

}  // namespace orvandel
