/*
 * Holds the tree of the running application and drives its components through each frame. A
 * component shown for the first time waits in `unstarted` until `RunFirstFrames` moves it to
 * `running`, the list that the physics and frame passes go through; `EndFrame` then carries out
 * deferred destruction and frees what was buried. Type searches use the groups filled by `Index`,
 * while name and tag searches walk the active tree. The storage behind `PerRun` lives here too.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace orvandel {
namespace {

PerRun<Scene> scene;

std::vector<std::function<void()>>& RunValues() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

void VisitActive(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.IsActiveInScene()) return;
    visit(node);
    for (int i = 0; i < node.ChildCount(); ++i) VisitActive(node.Child(i), visit);
}

}  // namespace

void RunStorage::Add(std::function<void()> release) { RunValues().push_back(std::move(release)); }

void RunStorage::Clear() {
    for (auto& releases = RunValues(); !releases.empty();) {
        // Taken off the list before it runs, so a release that makes another `PerRun` value can
        // add to the list, and the loop clears that one too.
        const auto release = std::move(releases.back());
        releases.pop_back();
        release();
    }
}

Scene::Scene() { root.activeInScene = true; }

Scene& Scene::Current() { return *scene; }

Node* Scene::FindNamed(std::string_view name) {
    Node* found = nullptr;
    VisitActive(Root(), [&](Node& node) {
        if (!found && node.name == name) found = &node;
    });
    return found;
}

std::vector<Node*> Scene::FindTagged(std::string_view tag) {
    std::vector<Node*> found;
    VisitActive(Root(), [&](Node& node) {
        if (node.tag == tag) found.push_back(&node);
    });
    return found;
}

void Scene::Index(Component& component) {
    if (std::exchange(component.indexed, true)) return;
    const auto [entry, isNew] = groupOfType.try_emplace(typeid(component), groups.size());
    if (isNew) groups.push_back({typeid(component)});
    TypeGroup& group = groups[entry->second];
    // Dead members are swept only when the group reaches its limit, which keeps the cost per
    // addition low. If 10 of 16 members still live, the next sweep comes at 10 * 2 + 16 = 36.
    if (group.members.size() >= group.sweepAt) {
        std::erase_if(group.members, [](const Ref<Component>& member) { return !member; });
        group.sweepAt = group.members.size() * 2 + 16;
    }
    group.members.push_back(component);
}

// Whether a group derives from the searched type can be told only from a living member, so an empty one stays open.
const std::vector<size_t>& Scene::GroupsOf(std::type_index type, Node::Matcher matches) {
    Query& query = queries[type];
    while (query.checked < groups.size()) query.undecided.push_back(query.checked++);
    // A group holds one exact type, so its last living member decides for all of it. Decided
    // groups leave `undecided` and are not tested again for this query.
    std::erase_if(query.undecided, [&](size_t index) {
        auto& members = groups[index].members;
        while (!members.empty() && !members.back()) members.pop_back();
        if (!members.empty() && matches(members.back().Get())) query.groups.push_back(index);
        return !members.empty();
    });
    return query.groups;
}

Component* Scene::FindFirst(std::type_index type, Node::Matcher matches) {
    for (size_t index : GroupsOf(type, matches))
        for (const Ref<Component>& member : groups[index].members)
            if (member && !member->ending && member->node->activeInScene) return member.Get();
    return nullptr;
}

std::vector<Component*> Scene::FindEvery(std::type_index type, Node::Matcher matches) {
    std::vector<Component*> found;
    for (size_t index : GroupsOf(type, matches))
        for (const Ref<Component>& member : groups[index].members)
            if (member && !member->ending && member->node->activeInScene) found.push_back(member.Get());
    return found;
}

void Scene::OnShownChanged(Component& component) {
    // `scheduled` means the component is already in one of the two lists; without it, hiding and
    // showing again would list it twice.
    if (!component.shown || std::exchange(component.scheduled, true)) return;
    (component.started ? running : unstarted).push_back(component);
}

void Scene::RunFirstFrames() {
    // The size is read anew each time, so components that become shown during `OnFirstFrame` get
    // their own first frame in this same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // The assignment is intended: a hidden component leaves the list with `scheduled` cleared,
        // so showing it later can queue it again.
        if (!component || !(component->scheduled = component->shown)) continue;
        component->started = true;
        running.push_back(component);
        component->OnFirstFrame();
    }
    unstarted.clear();
}

void Scene::RunPhysicsStep() {
    // The count is fixed at the start, so a component that joins during the pass waits for the
    // next one. Indexing stays valid when `running` grows.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* c = running[i].Get(); c && c->shown && c->wantsSteps) c->OnPhysicsStep();
}

void Scene::RunFrame() {
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* c = running[i].Get(); c && c->shown && c->wantsFrames) c->OnFrame();
    std::erase_if(running, [](const Ref<Component>& c) {
        return !c || !(c->scheduled = c->shown && (c->wantsFrames || c->wantsSteps));
    });
}

void Scene::EndFrame() {
    // Each callback is moved out before it runs, since it may defer more and make the vector
    // reallocate. Those later ones run in this loop as well.
    for (size_t i = 0; i < deferred.size(); ++i) std::exchange(deferred[i], nullptr)();
    deferred.clear();
    graveyard.clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : root.GetAllInChildren<Component>(true))
        if (component->created && !component->ending) call(*component);
}

void Scene::Pause(bool paused) {
    Broadcast([&](Component& component) { component.OnPause(paused); });
}

void Scene::Focus(bool focused) {
    Broadcast([&](Component& component) { component.OnFocus(focused); });
}

// Everything is hidden before anything is destroyed, so that a farewell can still reach the rest of the game.
void Scene::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
    root.active = false;
    root.UpdateActivity();
    for (Component* component : root.GetAllInChildren<Component>(true)) component->End();
    while (root.ChildCount() > 0) root.Child(root.ChildCount() - 1).DestroyNow();
    // Runs the destruction still waiting and frees the nodes just destroyed, as no later frame
    // will do it.
    EndFrame();
}

}  // namespace orvandel
