/*
 * Puts node trees together step by step: a step changes the owned node or a component on it, then
 * moves the widget into its result. The node belongs to the widget until `AddTo` gives it to a
 * parent, after which the widget is empty and must not be used. `slot` is a bare pointer into that
 * tree and stays valid when the widget moves, because the nodes themselves stay where they are.
 * `Add` puts children into the slot, while `Wearing` and `Over` attach them to the outer node.
 * Later steps overwrite the anchors, pivot and size that earlier ones set, so their order matters.
 */
#include "widgets/Widget.h"

#include <fmt/format.h>

#include "engine/base/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace orvandel {
namespace {

// Asks the node's own `Find` before going down, child by child, so with several parts of one name
// the first found this way wins. The name of the starting node itself is not looked at.
Node* FindBelow(Node& node, std::string_view name) {
    if (Node* child = node.Find(name)) return child;
    for (Node* child : node.Children())
        if (Node* found = FindBelow(*child, name)) return found;
    return nullptr;
}

// 0 gives Start, 0.5 Center and 1 End; exactly 0.25 or 0.75 still counts as Center.
Align AlignmentAt(float fraction) {
    return fraction < 0.25f ? Align::Start : fraction > 0.75f ? Align::End : Align::Center;
}

}  // namespace

// `slot` can read `node` here only because `node` is declared before it in the class.
Widget::Widget(std::string name) : node(std::make_unique<Node>(std::move(name))), slot(node.get()) {}
Widget::Widget(Widget&&) noexcept = default;
Widget& Widget::operator=(Widget&&) noexcept = default;
Widget::~Widget() = default;

Node& Widget::AddTo(Node& parent) && { return parent.Adopt(std::move(node)); }

// The root must copy the anchors and size first, since `Fill` then overwrites them on this node.
void Widget::AsContentOf(Node& root) && {
    root.SetAnchors(node->AnchorMin(), node->AnchorMax());
    root.SetSizeDelta(node->SizeDelta());
    std::move(*this).Fill().AddTo(root);
}

void Widget::Add(Widget child) { std::move(child).AddTo(*slot); }

Widget Widget::Wearing(Widget child) && {
    // The child hangs on `node`, which may have a layout group of its own, so it is marked for
    // that group to ignore.
    std::move(child).AddTo(*node).GetOrAdd<LayoutElement>().ignored = true;
    return std::move(*this);
}

Widget Widget::Over(Widget background) && {
    // The reference is taken before the move empties `background`; the node it names stays in
    // place. It can go to index 0 only once it has a parent.
    Node& added = background.GetNode();
    Widget self = std::move(*this).Wearing(std::move(background));
    added.SetSiblingIndex(0);
    return self;
}

Widget Widget::SlotAt(std::string_view partName) && {
    // Searches from the outer node, not from the present slot, and throws if there is no such
    // part. `Padded` and the group half of `Aligned` act on the new slot from here on.
    slot = &Part(partName);
    return std::move(*this);
}

Widget Widget::At(float x, float y) && {
    node->SetAnchoredPosition({x, y});
    return std::move(*this);
}

// With pivot and anchors on the same point, x and y are the gap between the two edges:
// `Pin(Edge::kTop, 0, -40)` hangs the top edge 40 below the parent's top.
Widget Widget::Pin(Vec2 edge, float x, float y) && { return std::move(*this).Pivot(edge).CenterOn(edge, x, y); }

Widget Widget::CenterOn(Vec2 edge, float x, float y) && {
    node->SetAnchors(edge, edge);
    return std::move(*this).At(x, y);
}

Widget Widget::Pivot(Vec2 edge) && {
    node->SetPivot(edge);
    return std::move(*this);
}

Widget Widget::Fill(Insets insets) && {
    // With left 10, right 30 and a centred pivot, x runs from 10 to -30: the size delta is -40 and
    // the position -10. The position depends on the pivot, so a pivot other than the present one
    // has to be set before.
    const Vec2 low(insets.left, insets.bottom), high(-insets.right, -insets.top);
    node->SetAnchors(Vec2(0), Vec2(1));
    node->SetSizeDelta(high - low);
    node->SetAnchoredPosition(glm::mix(low, high, node->Pivot()));
    StopFitting(true, true);
    return std::move(*this);
}

Widget Widget::SpanWidth(float inset) && {
    // Touches the horizontal axis alone, so the vertical placing from `Pin` survives. `Pin`
    // afterwards would set both anchors to one point and undo the stretch. An inset of 20 makes
    // the width delta -40.
    node->SetAnchors({0, node->AnchorMin().y}, {1, node->AnchorMax().y});
    node->SetPivot({0.5f, node->Pivot().y});
    return std::move(*this).Width(-2 * inset);
}

Widget Widget::Size(float width, float height) && { return std::move(*this).Width(width).Height(height); }

Widget Widget::Width(float width) && {
    node->SetSizeDelta({width, node->SizeDelta().y});
    StopFitting(true, false);
    return std::move(*this);
}

Widget Widget::Height(float height) && {
    node->SetSizeDelta({node->SizeDelta().x, height});
    StopFitting(false, true);
    return std::move(*this);
}

// Only ever switches fitting off, and only on the node's own group; without one it does nothing. A
// group left fitting would replace the size just set with that of its children.
void Widget::StopFitting(bool width, bool height) {
    if (auto* group = node->Get<LayoutGroup>()) {
        group->fitWidth &= !width;
        group->fitHeight &= !height;
    }
}

Widget Widget::Flexible(float share) && {
    node->GetOrAdd<LayoutElement>().flexible = share;
    // A row inside a row is stretched across; one inside a column is given its height with `Height` beforehand.
    StopFitting(true, false);
    return std::move(*this);
}

Widget Widget::Padded(Insets padding) && {
    if (auto* group = slot->Get<LayoutGroup>()) group->padding = padding;
    return std::move(*this);
}

Widget Widget::Aligned(Vec2 edge) && {
    // The group is looked for on the slot but the text on the node. Edges count y upwards, hence
    // the flip: `kTop` has y 1, which becomes 0 and so Start.
    if (auto* group = slot->Get<LayoutGroup>()) group->alignment = edge;
    if (auto* text = node->Get<Text>()) {
        TextStyle style = text->Style();
        style.horizontal = AlignmentAt(edge.x);
        style.vertical = AlignmentAt(1 - edge.y);
        text->SetStyle(style);
    }
    return std::move(*this);
}

Widget Widget::Scaled(float scale) && {
    node->SetLocalScale(scale);
    return std::move(*this);
}

Widget Widget::Turned(float degrees) && {
    node->SetLocalEuler({0, 0, degrees});
    return std::move(*this);
}

Widget Widget::Tinted(Color color) && {
    if (auto* graphic = node->GetInChildren<Graphic>()) graphic->color = color;
    return std::move(*this);
}

Widget Widget::Faded(float alpha) && {
    node->GetOrAdd<CanvasGroup>().alpha = alpha;
    return std::move(*this);
}

Widget Widget::Hidden() && {
    node->SetActive(false);
    return std::move(*this);
}

Widget Widget::Clipped() && { return std::move(*this).With<Mask>(); }

Widget Widget::Blocking() && {
    // The flag sits on a graphic, so a node without one gets an invisible image to carry it.
    if (!node->Get<Graphic>()) node->Add<Image>().color = kClear;
    node->Get<Graphic>()->blocksPointer = true;
    return std::move(*this);
}

Widget Widget::Named(std::string name) && {
    node->name = std::move(name);
    return std::move(*this);
}

Node& Widget::Part(std::string_view partName) const {
    Node* part = FindBelow(*node, partName);
    if (!part) throw FatalError(fmt::format("The widget \"{}\" has no part \"{}\".", node->name, partName));
    return *part;
}

}  // namespace orvandel
