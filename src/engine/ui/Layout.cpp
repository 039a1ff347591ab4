#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace orvandel::Layout {
namespace {

/// A group whose size depends on itself would never settle.
constexpr int kMostRounds = 5;
/// Smaller differences are rounding errors, and acting on them would ask for another round.
constexpr float kTolerance = 0.01f;

PerRun<int> passes;

/// Remembers that a text once had no width or no height of its own.
struct TextFit final : Component {
    glm::bvec2 follows{false};
};

struct Item {
    Node* node;
    float flexible;
};

bool Spans(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

void SetLength(Node& node, int axis, float length) {
    Vec2 change(0);
    change[axis] = length - node.Size()[axis];
    if (std::abs(change[axis]) > kTolerance) node.SetSizeDelta(node.SizeDelta() + change);
}

/// Puts the node's left or bottom edge there, in its parent's space.
void SetEdge(Node& node, int axis, float edge) {
    Vec2 change(0);
    change[axis] = edge - node.LocalRect().min[axis] - node.LocalPosition()[axis];
    if (std::abs(change[axis]) > kTolerance) node.SetAnchoredPosition(node.AnchoredPosition() + change);
}

void FitText(Node& node, int axis) {
    const auto* text = node.Get<Text>();
    if (!text || Spans(node, axis)) return;
    if (node.Size()[axis] == 0) node.GetOrAdd<TextFit>().follows[axis] = true;
    if (const auto* fit = node.Get<TextFit>(); fit && fit->follows[axis])
        SetLength(node, axis, std::ceil(text->PreferredSize()[axis]));
}

/// One pass over one group.
class Arrangement {
public:
    explicit Arrangement(const LayoutGroup& group) : group(group), node(group.GetNode()) {
        for (Node* child : node.Children()) {
            const auto* element = child->Get<LayoutElement>();
            if (child->IsActive() && !(element && element->ignored))
                items.push_back({child, element ? element->flexible : 0});
        }
    }

    // Widths come first, because the height of a wrapping text follows from its width.
    void Run() {
        for (int axis : {0, 1}) {
            if (group.kind == LayoutGroup::Kind::Grid)
                PlaceInGrid(axis);
            else if (axis == (group.kind == LayoutGroup::Kind::Row ? 0 : 1))
                PlaceAlong(axis);
            else
                PlaceAcross(axis);
        }
    }

private:
    bool Fits(int axis) const { return axis == 0 ? group.fitWidth : group.fitHeight; }
    float LowPadding(int axis) const { return axis == 0 ? group.padding.left : group.padding.bottom; }
    float Padding(int axis) const { return LowPadding(axis) + (axis == 0 ? group.padding.right : group.padding.top); }
    float Room(int axis) const { return node.Size()[axis] - Padding(axis); }
    float Gaps(int count) const { return group.spacing * std::max(count - 1, 0); }

    void Enclose(int axis, float length) {
        if (Fits(axis)) SetLength(node, axis, length + Padding(axis));
    }

    /// The left or bottom edge of a block of that length.
    float Aligned(int axis, float length) const {
        return node.LocalRect().min[axis] + LowPadding(axis) + (Room(axis) - length) * group.alignment[axis];
    }

    /// The edge of something `length` long that begins `into` a block, counted from the left or from the top.
    float Within(int axis, float block, float into, float length) const {
        return Aligned(axis, block) + (axis == 0 ? into : block - into - length);
    }

    float Longest(int axis) const {
        float longest = 0;
        for (const Item& item : items) {
            FitText(*item.node, axis);
            if (!Spans(*item.node, axis)) longest = std::max(longest, item.node->Size()[axis]);
        }
        return longest;
    }

    void PlaceAlong(int axis) {
        const auto stretches = [&](const Item& item) { return item.flexible > 0 && !Fits(axis); };
        float taken = Gaps(static_cast<int>(items.size())), shares = 0;
        for (const Item& item : items) {
            if (stretches(item)) {
                shares += item.flexible;
                continue;
            }
            FitText(*item.node, axis);
            taken += item.node->Size()[axis];
        }
        Enclose(axis, taken);

        const float spare = shares > 0 ? std::max(Room(axis) - taken, 0.0f) : 0;
        float into = 0;
        for (const Item& item : items) {
            if (stretches(item)) SetLength(*item.node, axis, spare * item.flexible / shares);
            const float length = item.node->Size()[axis];
            SetEdge(*item.node, axis, Within(axis, taken + spare, into, length));
            into += length + group.spacing;
        }
    }

    void PlaceAcross(int axis) {
        Enclose(axis, Longest(axis));
        for (const Item& item : items)
            if (!Spans(*item.node, axis)) SetEdge(*item.node, axis, Aligned(axis, item.node->Size()[axis]));
    }

    void PlaceInGrid(int axis) {
        const int count = static_cast<int>(items.size()), columns = std::max(group.columns, 1);
        const int rows = (count + columns - 1) / columns;
        const float cell = Longest(axis);
        const auto lengthOf = [&](int cells) { return cell * cells + Gaps(cells); };
        Enclose(axis, lengthOf(axis == 0 ? std::min(columns, count) : rows));
        for (int i = 0; i < count; ++i) {
            const int row = i / columns, index = axis == 0 ? i % columns : row;
            const float block = lengthOf(axis == 0 ? std::min(columns, count - row * columns) : rows);
            const float margin = (cell - items[i].node->Size()[axis]) / 2;
            SetEdge(*items[i].node, axis, Within(axis, block, index * (cell + group.spacing), cell) + margin);
        }
    }

    const LayoutGroup& group;
    Node& node;
    std::vector<Item> items;
};

// Children go first, since a group needs their sizes. When it changes a size itself, that asks for another round.
// A hidden branch keeps its requests until it is shown.
void Visit(Node& node) {
    for (int round = 0; round < kMostRounds && node.IsActive() && node.TakeLayoutRequest(); ++round) {
        for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i));
        node.TakeLayoutRequest();
        if (const auto* group = node.Get<LayoutGroup>(); group && group->IsShown()) {
            ++*passes;
            Arrangement(*group).Run();
        }
    }
}

}  // namespace

void Update() {
    for (Canvas* canvas : Scene::FindAll<Canvas>()) canvas->FitToScreen();
    const Rect safe = Screen::SafeArea();
    for (SafeArea* area : Scene::FindAll<SafeArea>())
        area->GetNode().SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
    Visit(Scene::Root());
}

int PassCount() { return *passes; }

}  // namespace orvandel::Layout
