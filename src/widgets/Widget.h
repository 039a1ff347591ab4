#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace orvandel {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Edge {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Edge

/// A piece of a screen that is still being put together. Each step hands it on, so a template reads like the screen:
///     Row(20, Icon("icon/coin", 90), Figure("0").Into(bar.coinText)).Pin(Edge::kTop, 0, -40).AddTo(root);
class [[nodiscard]] Widget {
public:
    explicit Widget(std::string name = {});
    Widget(Widget&&) noexcept;
    Widget& operator=(Widget&&) noexcept;
    ~Widget();

    Node& GetNode() const { return *node; }
    /// Makes it the last child of `parent`, where its components wake if that is in the scene.
    Node& AddTo(Node& parent) &&;
    /// Makes `root`, the root of a template, this widget's only parent and gives it the widget's size.
    void AsContentOf(Node& root) &&;

    // Children. They go into the widget's slot: a dialog's column, a list's content, a button's face.
    void Add(Widget child);
    template <class... Children>
    Widget Holding(Children... children) && {
        (Add(std::move(children)), ...);
        return std::move(*this);
    }
    /// Holds `child` outside the slot and its layout, over the other children: a badge, a ribbon.
    Widget Wearing(Widget child) &&;
    /// The same, beneath them.
    Widget Over(Widget background) &&;
    Widget SlotAt(std::string_view partName) &&;

    // Place. Without any of these it stands at its parent's centre, or where its row or column puts it.
    Widget At(float x, float y) &&;
    /// Puts its own `edge` on its parent's, moved by x and y.
    Widget Pin(Vec2 edge, float x = 0, float y = 0) &&;
    /// Puts its centre on that point of its parent, moved by x and y.
    Widget CenterOn(Vec2 edge, float x = 0, float y = 0) &&;
    Widget Pivot(Vec2 edge) &&;
    /// Covers its parent, less the insets.
    Widget Fill(float inset = 0) && { return std::move(*this).Fill({inset, inset, inset, inset}); }
    Widget Fill(Insets insets) &&;
    /// Covers its parent's width. After `Pin`, not before.
    Widget SpanWidth(float inset = 0) &&;

    // Size. A row or column fits its children on each axis that is given no size.
    Widget Size(float width, float height) &&;
    Widget Width(float width) &&;
    Widget Height(float height) &&;
    /// Takes that share of the room left in its row or column.
    Widget Flexible(float share = 1) &&;
    Widget Padded(Insets padding) &&;
    Widget Padded(float padding) && { return std::move(*this).Padded({padding, padding, padding, padding}); }
    /// Where the children of a row or column, or the lines of a text, stand in its rectangle.
    Widget Aligned(Vec2 edge) &&;

    // Look.
    Widget Scaled(float scale) &&;
    Widget Turned(float degrees) &&;
    Widget Tinted(Color color) &&;
    /// Gives it a canvas group.
    Widget Faded(float alpha) &&;
    Widget Hidden() &&;
    Widget Clipped() &&;
    /// Stops fingers in its rectangle.
    Widget Blocking() &&;

    // Wiring. A reference takes the node, or the first component of its type on or below it.
    Widget Named(std::string name) &&;
    template <class T>
    Widget Into(Ref<T>& field) && {
        field = Pick<T>(*node);
        return std::move(*this);
    }
    template <class T>
    Widget Into(std::vector<Ref<T>>& list) && {
        return std::move(*this).Into(list.emplace_back());
    }
    /// `Into` a field, and named after it, as every button that a field holds is: `.As<&BuyProp::buyBtn>(popup)`.
    template <auto Field, class Owner>
    Widget As(Owner& owner) && {
        return std::move(*this).Into(owner.*Field).Named(std::string(MemberName<Field>()));
    }
    /// `Into` for the part of that name, at any depth. Each widget lists its parts.
    template <class T>
    Widget Wire(std::string_view partName, Ref<T>& field) && {
        field = Pick<T>(Part(partName));
        return std::move(*this);
    }
    Node& Part(std::string_view partName) const;
    /// Adds a component. To wire one, make it first: `Widget cell; auto& view = cell.GetNode().Add<View>();`.
    template <class T, class... Args>
    Widget With(Args&&... args) && {
        node->Add<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }

private:
    template <class T>
    static T* Pick(Node& from) {
        if constexpr (std::is_same_v<T, Node>)
            return &from;
        else
            return from.GetInChildren<T>();
    }
    void StopFitting(bool width, bool height);

    std::unique_ptr<Node> node;
    Node* slot;
};

}  // namespace orvandel
