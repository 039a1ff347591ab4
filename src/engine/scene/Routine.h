#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace orvandel {

struct RoutineState;

/// What a routine waits for. Every wait lasts at least until the next frame or physics step.
struct Wait {
    enum class Kind { GameTime, RealTime, PhysicsStep, Condition };

    Kind kind = Kind::RealTime;
    float seconds = 0;
    const std::function<bool()>* condition = nullptr;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Asks `condition` once a frame. Give it as a named local: GCC 12 frees a temporary in a `co_await` twice.
inline Wait Until(std::function<bool()>& condition) { return {Wait::Kind::Condition, 0, &condition}; }

/// A coroutine that a component runs over several frames (`Component::StartRoutine`). It can `co_await` a `Wait` or
/// another routine. Write one as a member function that takes its parameters by value, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Call : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame) const noexcept { return next; }
        std::coroutine_handle<> next;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Call final_suspend() noexcept;
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { throw; }
        std::suspend_always await_transform(Wait wait);
        Call await_transform(const Routine& inner);

        RoutineState* state = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Refers to a started routine. Both operations are safe on an empty handle and on a routine that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineState> state;
};

}  // namespace orvandel
