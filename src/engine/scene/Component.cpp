/*
 * Drives a component's callbacks by comparing what it last showed with what its own flags and its
 * node's now call for. Enabling, changes of node activity and ending all lead to `SyncWithNode`,
 * which alone here creates, shows and hides. Routines and delayed calls go to the scheduler with
 * the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace orvandel {

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    node->InvalidateLayout();
    SyncWithNode();
}

void Component::Destroy() {
    Scene::Current().Defer({*this, [this] { DestroyNow(); }});
}

void Component::DestroyNow() {
    if (ending) return;
    // `End` sets `ending` first, so a nested call from `OnHide` or `OnDestroy` returns above
    // instead of detaching twice.
    End();
    Expire();
    node->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending || !node->IsActiveInScene()) return {};
    hasRoutines = true;
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::Current().StopRoutines(*this);
}

void Component::After(std::string name, float seconds, std::function<void()> call) {
    Scheduler::Current().Delay(std::move(name), seconds, {*this, std::move(call)});
}

void Component::CancelDelayed(std::string_view name) { Scheduler::Current().Cancel(*this, name); }

bool Component::IsDelayed(std::string_view name) const { return Scheduler::Current().IsPending(*this, name); }

// Any callback may hide or destroy the node again, so each step looks at the state afresh.
void Component::SyncWithNode() {
    const auto active = [this] { return !ending && node->IsActiveInScene(); };
    if (!active()) StopAllRoutines();
    if (active() && !created) {
        created = true;
        OnCreate();
    }
    if (shown == (active() && enabled)) return;
    // Flipped before the callbacks, so that a nested sync, as when `OnShow` disables the
    // component, compares with the new state and runs `OnHide`.
    shown = !shown;
    Scene::Current().OnShownChanged(*this);
    shown ? OnShow() : OnHide();
}

void Component::End() {
    if (std::exchange(ending, true)) return;
    SyncWithNode();
    if (created) OnDestroy();
}

}  // namespace orvandel
