#pragma once

#include <optional>

#include "engine/ui/Pointer.h"

namespace orvandel {

/// Turns a click in its rectangle into an event. It has no look of its own: see `onStateChanged`.
class Button final : public PointerHandler {
public:
    enum class State { Normal, Pressed, Off };

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Shown and interactable, and in no canvas group that is not.
    bool AcceptsClicks() const;
    State GetState() const;

    Event<> onClick;
    Event<State> onStateChanged;
    /// Escape presses it, as a finger would: a dialog's close button, a game's pause button. Of those that are shown,
    /// the frontmost takes the key, and only when a finger could press it there and then.
    bool answersEscape = false;
    /// Raised before any button's `onClick`.
    static inline StaticEvent<Button&> AnyClicked;

private:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnHide() override;
    void Become(bool nowInteractable, bool nowPressed);

    bool interactable = true;
    bool pressed = false;
    /// The finger that may click: the first of those that are on the button.
    std::optional<int> finger;
};

}  // namespace orvandel
