/*
 * Queues pointer, wheel and key events, and delivers them in order when Dispatch runs. A pointer
 * lives as a Finger: Land creates it and presses the handlers found under it, Slide moves it and
 * may start a drag through BeginDrag, and Lift removes it and settles what its handlers are owed.
 * Handlers can hide, destroy or cancel things while they are called, so the loops work on
 * references and check a handler again before calling it.
 */
#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/EscapeKey.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"

namespace orvandel::Input {
namespace {

/// In canvas units: ten pixels of a picture 540 wide.
constexpr float kDragThreshold = 20;

using Handlers = std::vector<Ref<PointerHandler>>;
using Role = bool (PointerHandler::*)() const;

struct Finger {
    PointerEvent event;
    Ref<Node> pressNode, dragNode;
    /// Those that are owed a release, and those that are owed a drag end.
    Handlers pressed, dragged;
    bool dragging = false;
    bool down = true;
};

struct State {
    std::vector<std::function<void()>> queue;
    /// Shared, because a handler may cancel the very finger that is being delivered to it.
    std::vector<std::shared_ptr<Finger>> fingers;
    std::vector<Key> keys;
};
PerRun<State> state;

/// The shown handlers on a node; with a role, only those that play it.
Handlers HandlersOn(const Node* node, Role role = nullptr) {
    Handlers found;
    if (!node) return found;
    for (const auto& component : node->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler && handler->IsShown() && (!role || (handler->*role)()))
            found.push_back(handler);
    return found;
}

Node* Nearest(Node* node, Role role) {
    while (node && HandlersOn(node, role).empty()) node = node->Parent();
    return node;
}

bool IsShown(const Ref<PointerHandler>& handler) { return handler && handler->IsShown(); }

std::shared_ptr<Finger> FindFinger(int id) {
    for (const auto& finger : state->fingers)
        if (finger->event.id == id) return finger;
    return nullptr;
}

/// Gives the handlers that were released, as opposed to cancelled.
Handlers EndPress(Finger& finger, bool cancelled) {
    Handlers released;
    // Emptied before the calls, so a press ends once even if a handler cancels the finger.
    for (const Ref<PointerHandler>& handler : std::exchange(finger.pressed, {})) {
        if (!handler) continue;
        if (cancelled || !handler->IsShown()) {
            handler->OnCancel(finger.event);
        } else {
            released.push_back(handler);
            handler->OnRelease(finger.event);
        }
    }
    return released;
}

void Lift(int id, bool cancelled) {
    const std::shared_ptr<Finger> finger = FindFinger(id);
    if (!finger) return;
    // Off the list before handlers run, so that a nested cancel finds nothing, while clearing
    // `down` stops loops that are still delivering to this finger.
    std::erase(state->fingers, finger);
    finger->down = false;
    finger->event.delta = Vec2(0);

    // A click needs the finger to end over the node it pressed. A cancelled press, or one that a
    // drag has already ended, yields no released handlers, so nothing is clicked.
    const bool clicks = finger->pressNode == Nearest(HitTest(finger->event.position), &PointerHandler::HandlesPresses);
    for (const Ref<PointerHandler>& handler : EndPress(*finger, cancelled))
        if (clicks && IsShown(handler)) handler->OnClick(finger->event);
    for (const Ref<PointerHandler>& handler : std::exchange(finger->dragged, {}))
        if (handler) handler->OnDragEnd(finger->event);
}

void Land(int id, Vec2 pixel) {
    Lift(id, true);
    if (InputField* field = InputField::Focused(); field && PressTarget(pixel) != &field->GetNode())
        field->SetFocus(false);

    // Tested after the focus is dropped, because subscribers to `onEndEdit` may have changed the
    // scene.
    Node* hit = HitTest(pixel);
    const auto finger = std::make_shared<Finger>();
    finger->event = {.id = id, .position = pixel, .pressPosition = pixel};
    finger->pressNode = Nearest(hit, &PointerHandler::HandlesPresses);
    finger->dragNode = Nearest(hit, &PointerHandler::HandlesDrags);
    state->fingers.push_back(finger);

    for (const Ref<PointerHandler>& handler : HandlersOn(finger->pressNode.Get(), &PointerHandler::HandlesPresses)) {
        if (!finger->down || !IsShown(handler)) continue;
        // Noted before the call, so a handler that cancels the finger from OnPress still gets its
        // OnCancel.
        finger->pressed.push_back(handler);
        handler->OnPress(finger->event);
    }
    for (const Ref<PointerHandler>& handler : HandlersOn(finger->dragNode.Get(), &PointerHandler::HandlesDrags))
        if (finger->down && IsShown(handler)) handler->OnDragPossible();
}

void BeginDrag(Finger& finger) {
    finger.dragging = true;
    const Handlers handlers = HandlersOn(finger.dragNode.Get(), &PointerHandler::HandlesDrags);
    // A drag that belongs to another node, such as a list around a button, takes the press away:
    // the button gets its release but no click. On the same node the press stays.
    if (!handlers.empty() && finger.dragNode != finger.pressNode) EndPress(finger, false);
    finger.event.delta = finger.event.position - finger.event.pressPosition;
    for (const Ref<PointerHandler>& handler : handlers) {
        if (!finger.down || !IsShown(handler)) continue;
        finger.dragged.push_back(handler);
        handler->OnDragBegin(finger.event);
    }
    // Slide calls OnDrag right after this with the same event. At scale 1, a press at x 100 that
    // moves to 112 and then 125 begins the drag with a delta of 25, and the OnDrag that follows
    // must add 0.
    finger.event.delta = Vec2(0);
}

void Slide(int id, Vec2 pixel) {
    const std::shared_ptr<Finger> finger = FindFinger(id);
    if (!finger || finger->event.position == pixel) return;
    finger->event.delta = pixel - std::exchange(finger->event.position, pixel);
    if (!finger->dragging && glm::distance(pixel, finger->event.pressPosition) >= kDragThreshold * Screen::Scale())
        BeginDrag(*finger);
    // Loops over a copy, since a handler that lifts the finger empties the original.
    for (const Ref<PointerHandler>& handler : Handlers(finger->dragged))
        if (finger->down && IsShown(handler)) handler->OnDrag(finger->event);
}

void TurnWheel(Vec2 pixel, float notches) {
    for (Node* node = HitTest(pixel); node; node = node->Parent())
        for (const Ref<PointerHandler>& handler : HandlersOn(node))
            if (IsShown(handler) && handler->OnWheel(notches)) return;
}

}  // namespace

bool KeyWentDown(Key key) { return !IsTyping() && std::ranges::count(state->keys, key) > 0; }

bool IsTyping() { return InputField::Focused() != nullptr; }

bool IsDown(int pointer) { return FindFinger(pointer) != nullptr; }

Node* PressTarget(Vec2 pixel) {
    Node* hit = HitTest(pixel);
    Node* receiver = Nearest(hit, &PointerHandler::HandlesPresses);
    return receiver ? receiver : hit;
}

void Press(int pointer, Vec2 pixel) {
    state->queue.push_back([=] { Land(pointer, pixel); });
}

void Move(int pointer, Vec2 pixel) {
    state->queue.push_back([=] { Slide(pointer, pixel); });
}

void Release(int pointer, Vec2 pixel) {
    // Moves first, so that the click is judged where the finger left.
    Move(pointer, pixel);
    state->queue.push_back([=] { Lift(pointer, false); });
}

void Wheel(Vec2 pixel, float notches) {
    state->queue.push_back([=] { TurnWheel(pixel, notches); });
}

void PressKey(Key key) {
    state->queue.push_back([=] {
        // A focused field takes the key whole: an Escape that ends typing does not also press the
        // escape button.
        if (InputField* field = InputField::Focused()) return field->HandleKey(key);
        state->keys.push_back(key);
        if (key == Key::Escape) PressEscapeButton();
    });
}

void Type(std::string_view text) {
    state->queue.push_back([typed = std::string(text)] {
        if (InputField* field = InputField::Focused()) field->Insert(typed);
    });
}

void Compose(std::string_view text) {
    state->queue.push_back([composed = std::string(text)] {
        if (InputField* field = InputField::Focused()) field->Compose(composed);
    });
}

void Dispatch() {
    state->keys.clear();
    // Events queued by a handler go into the emptied queue and wait for the next Dispatch.
    for (const auto& deliver : std::exchange(state->queue, {})) deliver();
}

void CancelPointers() {
    state->queue.clear();
    while (!state->fingers.empty()) Lift(state->fingers.front()->event.id, true);
}

}  // namespace orvandel::Input
