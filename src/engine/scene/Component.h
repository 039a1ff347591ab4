#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace orvandel {

class Node;

/// Behaviour on a node, which owns it. A component is shown while it is enabled and its node is active in the scene.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsShown() const { return shown; }

    /// Takes the component off its node at the end of the frame.
    void Destroy();
    /// Takes it off at once. Its memory lasts to the end of the frame, so it may call this on itself.
    void DestroyNow();

    /// Runs `routine` up to its first wait. It stops when the node is hidden, and does not start on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after that much game time, shown or not, unless the component is gone by then.
    void After(float seconds, std::function<void()> call) { After({}, seconds, std::move(call)); }
    void After(std::string name, float seconds, std::function<void()> call);
    /// Cancels the delayed calls of that name, or all of them.
    void CancelDelayed(std::string_view name = {});
    bool IsDelayed(std::string_view name) const;

protected:
    /// When the node first becomes active, after its whole template is built and wired.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Once, while shown, later than the code that made the node and before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    /// The defaults of these two take the component off the list, so an override must not call them.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnPhysicsStep() { wantsSteps = false; }
    /// These three reach every created component, shown or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void SyncWithNode();
    void End();

    Node* node = nullptr;
    bool enabled = true, created = false, shown = false, started = false, ending = false, hasRoutines = false;
    bool wantsFrames = true, wantsSteps = true, indexed = false, scheduled = false;
};

}  // namespace orvandel
