/*
 * Runs coroutines and delayed calls on the clocks of `Time`. `Start` runs a routine up to its
 * first wait; each `co_await` records in the shared `RoutineState` what it waits for and which
 * nested frame is innermost, and `ResumeDue` resumes that frame once the wait is over. Stopping
 * and cancelling only mark entries, and `RunFrame` removes them at a point where none of them is
 * running.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

namespace orvandel {

struct RoutineState {
    const Object* owner;
    Routine outermost;
    std::coroutine_handle<> innermost;
    Wait wait;
    double due = 0;
    int waitingSince = 0;
    /// A stopped routine may be the one that is running, so its frames are freed later.
    bool ended = false;
};

namespace {

// Frame times are summed in floating point; a wait of exactly thirty frames should not take thirty-one.
constexpr double kSlack = 1e-5;

PerRun<Scheduler> scheduler;

bool IsDue(const RoutineState& routine, bool physicsStep) {
    if (routine.ended) return false;
    if (physicsStep) return routine.wait.kind == Wait::Kind::PhysicsStep;
    // Makes even `Seconds(0)` last until the next frame, and keeps a condition from being asked in
    // the frame its wait began.
    if (routine.waitingSince == Time::FrameCount()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() + kSlack >= routine.due;
        case Wait::Kind::RealTime: return Time::RealNow() + kSlack >= routine.due;
        case Wait::Kind::Condition: return (*routine.wait.condition)();
        case Wait::Kind::PhysicsStep: break;
    }
    return false;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->wait = wait;
    state->due = (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + wait.seconds;
    state->waitingSince = Time::FrameCount();
    return {};
}

Routine::Call Routine::promise_type::await_transform(const Routine& inner) {
    // A routine stopped from within its own code gets no further: the no-op coroutine hands
    // control back to whoever resumed it.
    if (state->ended) return {.next = std::noop_coroutine()};
    inner.frame.promise().state = state;
    inner.frame.promise().caller = Frame::from_promise(*this);
    state->innermost = inner.frame;
    // The inner routine starts at once, without waiting for a frame.
    return {.next = inner.frame};
}

// With no caller the outermost routine is done. Otherwise the caller becomes innermost again and
// goes on in the same frame.
Routine::Call Routine::promise_type::final_suspend() noexcept {
    if (!caller) state->ended = true;
    if (state->ended) return {.next = std::noop_coroutine()};
    state->innermost = caller;
    return {.next = caller};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = state.lock()) routine->ended = true;
}

Scheduler& Scheduler::Current() { return *scheduler; }

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
    const Routine::Frame frame = routine.frame;
    const auto state = std::make_shared<RoutineState>(&owner, std::move(routine), frame);
    // Must come before `resume`, because the first `co_await` writes through this pointer.
    frame.promise().state = state.get();
    routines.push_back(state);
    frame.resume();
    return RoutineHandle(state);
}

void Scheduler::StopRoutines(const Object& owner) {
    for (const auto& routine : routines)
        if (routine->owner == &owner) routine->ended = true;
}

void Scheduler::Delay(std::string name, float seconds, Callback<> call) {
    calls.push_back({std::move(name), Time::Now() + seconds, std::move(call)});
}

void Scheduler::Cancel(const Object& owner, std::string_view name) {
    // Emptied, not erased, because `RunFrame` may be stepping through `calls` by index when this
    // is called.
    for (DelayedCall& delayed : calls)
        if (delayed.call.IsOwnedBy(owner) && (name.empty() || delayed.name == name)) delayed.call = nullptr;
}

bool Scheduler::IsPending(const Object& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls, [&](const DelayedCall& delayed) { return delayed.call.IsOwnedBy(owner) && delayed.name == name; });
}

void Scheduler::RunFrame() {
    // Calls added meanwhile lie beyond `count`, so a delay of zero made here runs next frame.
    for (size_t i = 0, count = calls.size(); i < count; ++i)
        if (Time::Now() + kSlack >= calls[i].due) std::exchange(calls[i].call, nullptr)();
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });

    ResumeDue(false);
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::RunPhysicsStep() { ResumeDue(true); }

void Scheduler::ResumeDue(bool physicsStep) {
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState& routine = *routines[i]; IsDue(routine, physicsStep)) routine.innermost.resume();
}

}  // namespace orvandel
