/*
 * Keeps a tree in which each node owns its children and components, and moves that ownership as
 * nodes are adopted, reordered or destroyed. Switching, adopting and destroying a node go through
 * `UpdateActivity`, which works out anew what is active below it and then lets the affected
 * components run their callbacks. Those may change the tree again, so flags and links are set
 * before they run. Destroyed nodes and detached components are handed to the scene's `Bury`.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace orvandel {
namespace {

// Takes an item out of its list without destroying it, so its address stays valid. The item must
// be in the list.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

}  // namespace

std::vector<Node*> Node::Children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

// Tries each child of a matching name in turn: for "a/b", a first "a" without a "b" does not end
// the search if a second "a" follows.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // The parent must be set by now, because `UpdateActivity` reads its state.
    adopted.InvalidateTransform();
    adopted.InvalidateSize();
    adopted.UpdateActivity();
    return adopted;
}

Node& Node::Instantiate(const Template& source) {
    auto copy = std::make_unique<Node>(source.name + "(Clone)");
    // The copy has no parent while it is built, so it is inactive and no component callback runs
    // until `Adopt`.
    source.build(*copy);
    return Adopt(std::move(copy));
}

void Node::SetParent(Node& newParent, bool keepWorldPlace) {
    if (ending || newParent.IsInside(*this)) return;
    // Measured before the move, while the old parent still counts.
    const Vec3 worldPosition = Position(), worldScale = WorldScale();
    const Quat worldRotation = Rotation();
    const Vec2 oldSize = Size();
    newParent.Adopt(LeaveParent());
    // Callbacks run by `Adopt` may have destroyed this node.
    if (!keepWorldPlace || ending) return;
    const Vec3 parentScale = newParent.WorldScale();
    // World scale 2 under a parent of scale 4 becomes 0.5. An axis on which the parent's scale is
    // 0 keeps its local scale, which avoids dividing by zero.
    SetLocalScale(glm::mix(worldScale / parentScale, scale, glm::equal(parentScale, Vec3(0))));
    SetRotation(worldRotation);
    SetSize(oldSize);
    SetPosition(worldPosition);
}

// Leaves `activeInScene` as it was, so a move between two active parents hides and shows nothing.
std::unique_ptr<Node> Node::LeaveParent() {
    parent->InvalidateLayout();
    return Extract(std::exchange(parent, nullptr)->children, *this);
}

int Node::SiblingIndex() const {
    if (!parent) return -1;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (siblings[index].get() == this) return;
    auto self = Extract(siblings, *this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    parent->InvalidateLayout();
}

void Node::SetActive(bool activate) {
    if (active == activate) return;
    active = activate;
    InvalidateLayout();
    UpdateActivity();
}

// The whole subtree changes state before the first callback runs, so that callbacks see a consistent scene.
void Node::UpdateActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    // All affected nodes have just taken the same state as this one, so one check serves the whole
    // list.
    if (activeInScene)
        for (Component* component : affected) Scene::Current().Index(*component);
    for (Component* component : affected) component->SyncWithNode();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
    const bool shouldBe = active && !ending && parent && parent->activeInScene;
    // The state below depends on this one, so an unchanged node ends the descent.
    if (activeInScene == shouldBe) return;
    activeInScene = shouldBe;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActivity(affected);
}

void Node::Destroy(float delay) {
    const Callback<> destroy(*this, [this] { DestroyNow(); });
    delay > 0 ? Scheduler::Current().Delay({}, delay, destroy) : Scene::Current().Defer(destroy);
}

void Node::DestroyNow() {
    if (!parent || !GetHandle().Alive() || std::exchange(ending, true)) return;
    // With `ending` set, this turns the whole subtree inactive, so its components are hidden
    // before any `OnDestroy` of the loop below.
    UpdateActivity();
    // Includes switched-off children, whose components may have been created earlier and still
    // need their `OnDestroy`.
    for (Component* component : Collect(&Is<Component>, true)) component->End();
    ExpireTree();
    Scene::Current().Bury(LeaveParent());
}

void Node::ExpireTree() {
    Expire();
    ending = true;
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

void Node::DestroyChildren() {
    // `Destroy` only defers here, so the list does not change during the loop.
    for (const auto& child : children) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    InvalidateLayout();
    // On an inactive node the component just waits for `UpdateActivity` to index and sync it.
    if (activeInScene) {
        Scene::Current().Index(attached);
        attached.SyncWithNode();
    }
    return attached;
}

void Node::Detach(Component& component) {
    InvalidateLayout();
    Scene::Current().Bury(Extract(components, component));
}

// Looks at the node's own components before its children's, and enters switched-off children too.
Component* Node::Search(Matcher matches, bool deep) const {
    for (const auto& component : components)
        if (matches(component.get())) return component.get();
    if (deep)
        for (const auto& child : children)
            if (Component* found = child->Search(matches, true)) return found;
    return nullptr;
}

std::vector<Component*> Node::Collect(Matcher matches, bool includeInactive) const {
    std::vector<Component*> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components)
            if (matches(component.get())) found.push_back(component.get());
        for (const auto& child : node.children)
            if (includeInactive || child->active) self(self, *child);
    };
    visit(visit, *this);
    return found;
}

void Node::InvalidateLayout() {
    for (Node* node = this; node; node = node->parent) node->layoutRequested = true;
}

}  // namespace orvandel
