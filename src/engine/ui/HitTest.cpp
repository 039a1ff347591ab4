/*
 * Finds the node under a finger by walking the canvases from front to back, and each tree from the
 * last child to the first, children before parents. The first node that covers the point, stops
 * fingers and is not hidden from them by a group or mask ends the search. IsWithinReach answers
 * separately whether a handler may act on a finger.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

/// Whether the rectangle covers the point as it is drawn: turned, scaled and seen from the front.
bool Covers(const Node& node, Vec2 point) {
    const glm::mat2 axes(node.WorldMatrix());
    // A node scaled to nothing has no inverse and covers no point.
    return glm::determinant(axes) != 0 &&
           node.LocalRect().Contains(glm::inverse(axes) * (point - Vec2(node.Position())));
}

bool StopsFingers(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        if (!component->IsShown()) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // For a graphic its own flag decides; other components stop fingers by being pointer
        // handlers.
        return graphic ? graphic->blocksPointer : dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    });
}

// Climbs from the target itself to the root, so a group or mask on the same node counts too.
bool IsExposed(const Node& target, Vec2 point) {
    for (const Node* node = &target; node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsShown() && !group->blocksRaycasts) return false;
        const auto* mask = node->Get<Mask>();
        if (mask && mask->IsShown() && !node->WorldRect().Contains(point)) return false;
    }
    return true;
}

// Geometry comes first: it rules out nearly every node without a look at its components.
Node* Frontmost(Node& node, Vec2 point) {
    if (!node.IsActive()) return nullptr;
    // Children are searched even when the point is outside their parent, since only a mask clips
    // them.
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Node* hit = Frontmost(node.Child(i), point)) return hit;
    return Covers(node, point) && StopsFingers(node) && IsExposed(node, point) ? &node : nullptr;
}

}  // namespace

Node* HitTest(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Node* hit = Frontmost((*canvas)->GetNode(), Screen::ToCanvas(pixel))) return hit;
    return nullptr;
}

// One shown group with `interactable` off, here or anywhere above, is enough to refuse.
bool PointerHandler::IsWithinReach() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsShown() && !group->interactable)
            return false;
    return IsShown();
}

}  // namespace orvandel
