#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace orvandel {

/// The tree of the running application, with the searches over it. A search finds active nodes only.
class Scene {
public:
    static Scene& Current();
    static Node& Root() { return Current().root; }

    /// A component of that type or of a derived one; null when there is none.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Current().FindFirst(typeid(T), &Node::Is<T>));
    }
    /// Grouped by exact type, and within a type in the order in which they first became active.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Component* component : Current().FindEvery(typeid(T), &Node::Is<T>))
            found.push_back(static_cast<T*>(component));
        return found;
    }
    /// These two walk the tree, so keep what they give.
    static Node* FindNamed(std::string_view name);
    static std::vector<Node*> FindTagged(std::string_view tag);

    // The stages of a frame and of a life, for the application.
    Scene();
    void RunFirstFrames();
    void RunPhysicsStep();
    void RunFrame();
    /// Carries out the destruction that waited, and frees what was destroyed.
    void EndFrame();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

private:
    friend class Component;
    friend class Node;

    struct TypeGroup {
        std::type_index type;
        std::vector<Ref<Component>> members;
        size_t sweepAt = 16;
    };
    /// The groups that a searched type covers, among the first `checked` ones.
    struct Query {
        std::vector<size_t> groups;
        std::vector<size_t> undecided;
        size_t checked = 0;
    };

    void Index(Component& component);
    const std::vector<size_t>& GroupsOf(std::type_index type, Node::Matcher matches);
    Component* FindFirst(std::type_index type, Node::Matcher matches);
    std::vector<Component*> FindEvery(std::type_index type, Node::Matcher matches);
    void OnShownChanged(Component& component);
    void Defer(Callback<> destruction) { deferred.push_back(std::move(destruction)); }
    void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }
    void Broadcast(const std::function<void(Component&)>& call);

    Node root{"Scene"};
    std::vector<TypeGroup> groups;
    std::unordered_map<std::type_index, size_t> groupOfType;
    std::unordered_map<std::type_index, Query> queries;
    std::vector<Ref<Component>> unstarted, running;
    std::vector<Callback<>> deferred;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace orvandel
