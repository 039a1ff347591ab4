#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places the active children of its node in a row, a column or a grid, from the left and from the top. It sets their
/// positions and leaves their anchors and pivots alone. A child keeps its own size, except that
/// - a `Text` of width 0 takes its preferred width, and one of height 0 its preferred height, from then on;
/// - a child whose anchors span the cross axis follows the group's size there, as anchors always do;
/// - a `LayoutElement` can make it share the room that is left.
/// After changing a field of a group that is shown, call `InvalidateLayout` on its node.
class LayoutGroup final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind, float spacing = 0) : kind(kind), spacing(spacing) {}

    Kind kind;
    float spacing;
    Insets padding;
    /// Where the children stand in the room that they leave: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 alignment{0.5f};
    /// Of a grid, whose cells have the size of its largest child; a short last row follows `alignment`.
    int columns = 2;
    /// The node takes the width or the height that its children need.
    bool fitWidth = false, fitHeight = false;
};

class LayoutElement final : public Component {
public:
    /// The group leaves this node alone: a background, a badge.
    bool ignored = false;
    /// Above 0, its length along a row or column is that share of the room which the others leave.
    float flexible = 0;
};

/// Keeps its node, which must fill a parent that covers the screen, inside the safe area.
class SafeArea final : public Component {};

namespace Layout {

/// Lays out whatever has changed. The application calls it each frame; call it to read a size straight after a change.
void Update();
/// How many groups were laid out in this run.
int PassCount();

}  // namespace Layout
}  // namespace orvandel
