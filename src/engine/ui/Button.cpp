/*
 * Follows one finger from press to click and reports changes of the visible state. Every change of
 * the two flags goes through Become, which compares states before and after, so a change that
 * leaves the state alike raises nothing.
 */
#include "engine/ui/Button.h"

namespace orvandel {

void Button::SetInteractable(bool value) { Become(value, pressed && value); }

bool Button::AcceptsClicks() const { return interactable && IsWithinReach(); }

Button::State Button::GetState() const { return !interactable ? State::Off : pressed ? State::Pressed : State::Normal; }

void Button::OnPress(const PointerEvent& event) {
    if (pressed) return;
    finger.reset();
    if (!AcceptsClicks()) return;
    finger = event.id;
    Become(interactable, true);
}

void Button::OnRelease(const PointerEvent& event) {
    // The finger is kept here, because OnClick still has to recognise it.
    if (finger == event.id) Become(interactable, false);
}

void Button::OnClick(const PointerEvent& event) {
    if (finger != event.id || !AcceptsClicks()) return;
    // Cleared before the handlers run, so one press gives one click at most.
    finger.reset();
    AnyClicked->Raise(*this);
    onClick.Raise();
}

void Button::OnHide() {
    finger.reset();
    Become(interactable, false);
}

void Button::Become(bool nowInteractable, bool nowPressed) {
    const State before = GetState();
    interactable = nowInteractable;
    pressed = nowPressed;
    if (GetState() != before) onStateChanged.Raise(GetState());
}

}  // namespace orvandel
