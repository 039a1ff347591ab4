#include "engine/ui/EscapeKey.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

/// In the order in which they are hit: children before their parent, later siblings before earlier ones.
Button* Frontmost(Node& node) {
    if (!node.IsActive()) return nullptr;
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Button* button = Frontmost(node.Child(i))) return button;
    auto* button = node.Get<Button>();
    return button && button->answersEscape && button->IsShown() ? button : nullptr;
}

}  // namespace

void PressEscapeButton() {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Button* button = Frontmost((*canvas)->GetNode());
        if (!button) continue;
        // A popup without a close button that lies over the one below keeps the key from it.
        const Vec2 pixel = Screen::ToPixels(button->GetNode().WorldRect().Center());
        if (!button->AcceptsClicks() || Input::PressTarget(pixel) != &button->GetNode()) return;
        Input::Press(Input::kKeyPointer, pixel);
        Input::Release(Input::kKeyPointer, pixel);
        return;
    }
}

}  // namespace orvandel
