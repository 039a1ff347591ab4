#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

/// A named way to build a subtree and set its components' fields.
struct Template {
    std::string name;
    std::function<void(Node& root)> build;
};

/// A place in the scene: a transform, a rectangle, components and children.
///
/// The rectangle matters only in a canvas. Its corners hang on two anchors, given as fractions of the parent's
/// rectangle; `SizeDelta` is added to the distance between them, and `AnchoredPosition` is the pivot's offset from
/// them. Anchors and pivot start at the centre. A tree outside the scene is inert: its components wake when it joins.
class Node final : public Object {
public:
    explicit Node(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    int layer = 0;

    // Family. Later children are drawn over earlier ones.
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// A snapshot, so the loop over it may add, move and destroy children.
    std::vector<Node*> Children() const;
    /// The descendant at a path such as "Header/Text", active or not; null when there is none.
    Node* Find(std::string_view path) const;
    bool IsInside(const Node& ancestor) const;
    Node& AddChild(std::string childName = {});
    Node& Adopt(std::unique_ptr<Node> child);
    /// Builds a copy of the template, named after it plus "(Clone)", as the last child.
    Node& Instantiate(const Template& source);
    /// Makes this the last child of `newParent`, keeping either its place in the world or its local values.
    void SetParent(Node& newParent, bool keepWorldPlace = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }

    // Life.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool activate);
    /// At the end of the frame, or after that much game time.
    void Destroy(float delay = 0);
    /// At once. The memory lasts to the end of the frame, so a component may destroy its own node.
    void DestroyNow();
    void DestroyChildren();

    // Components. A search finds derived types too, and gives null when there is none.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    template <class T>
    T* Get() const {
        return static_cast<T*>(Search(&Is<T>, false));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or below, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        return static_cast<T*>(Search(&Is<T>, true));
    }
    /// On this node or above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this node and below, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : Collect(&Is<T>, includeInactive)) found.push_back(static_cast<T*>(component));
        return found;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Transform.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 ToLocal(Vec3 world) const;
    /// Changes whenever the world matrix or the size may have.
    uint32_t TransformVersion() const;

    // Rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - Size()); }
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// The smallest upright rectangle of world space around it.
    Rect WorldRect() const;

    /// Asks for a layout pass over this node and those above it. Changes of family, activity and size call it.
    void InvalidateLayout();
    /// Whether a pass was asked for since the last call.
    bool TakeLayoutRequest() { return std::exchange(layoutRequested, false); }

private:
    friend class Component;
    friend class Scene;
    using Matcher = bool (*)(const Component*);

    template <class T>
    static bool Is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    Component* Search(Matcher matches, bool deep) const;
    std::vector<Component*> Collect(Matcher matches, bool includeInactive) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::unique_ptr<Node> LeaveParent();
    void UpdateActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void ExpireTree();
    Vec2 AnchorPoint() const;
    void InvalidateTransform();
    void InvalidateSize();
    void RefreshTransform() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true, activeInScene = false, ending = false, layoutRequested = true;

    Vec3 offset{0}, scale{1};
    Quat rotation = kNoRotation;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};

    mutable Mat4 world{1};
    mutable Vec2 size{0};
    mutable uint32_t version = 0;
    mutable bool stale = true;  ///< The descendants of a stale node are stale too.
};

}  // namespace orvandel
