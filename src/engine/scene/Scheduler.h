#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

namespace orvandel {

/// Runs the routines and delayed calls of every component. Game code reaches it through `Component`.
class Scheduler {
public:
    static Scheduler& Current();

    RoutineHandle Start(const Object& owner, Routine routine);
    void StopRoutines(const Object& owner);

    void Delay(std::string name, float seconds, Callback<> call);
    /// An empty name stands for all of the owner's calls.
    void Cancel(const Object& owner, std::string_view name);
    bool IsPending(const Object& owner, std::string_view name) const;

    void RunFrame();
    void RunPhysicsStep();

private:
    struct DelayedCall {
        std::string name;
        double due;
        Callback<> call;
    };

    void ResumeDue(bool physicsStep);

    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace orvandel
