#pragma once

#include "engine/motion/Tween.h"

namespace orvandel {

/// What a tween changes, apart from when. It is called only while the tween's target exists.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start value.
    virtual void Begin() {}
    /// Shows an eased progress, which may overshoot, after `laps` whole runs of an incremental loop.
    virtual void Apply(float progress, int laps) = 0;
    /// Swaps the two ends and shows the new start, where the motion has two ends.
    virtual void Reverse() {}
    virtual void MakeRelative() { relative = true; }

protected:
    bool relative = false;
};

/// The timeline behind a `Tween` handle: a motion, a sequence of other timelines, or neither (a mere callback).
struct TweenState {
    struct Member {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    static Tween Start(const Object& target, float seconds, std::unique_ptr<Motion> motion);

    /// Neither it nor a sequence around it was killed or lost its target.
    bool IsIntact() const { return !killed && target.Alive() && (!sequence || sequence->IsIntact()); }
    bool IsAlive() const { return IsIntact() && (!completed || keptAlive); }
    bool IsEndless() const { return loops < 0; }
    /// With the delay and every loop; an endless tween counts one.
    double Length() const { return delay + duration * (IsEndless() ? 1 : loops); }

    /// Shows the moment `time` after its start, with the callbacks that lie on the way there.
    void Seek(double time, int laps = 0);
    /// Goes back to before its start, keeping the start values that it has read.
    void Rewind();
    void Kill(bool complete);
    void Add(double at, std::shared_ptr<TweenState> member);

    Handle target;
    std::unique_ptr<Motion> motion;
    /// In the order in which they begin.
    std::vector<Member> members;
    /// The sequence that owns it.
    TweenState* sequence = nullptr;
    Callback<> onStart, onUpdate, onLoop, onComplete;
    double duration = 0, delay = 0, elapsed = 0, lastAppendedAt = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false, keptAlive = false, paused = false, killed = false, completed = false;

private:
    void Show(double share, int laps);
    void RewindMembers();

    double shownTime = 0, playhead = 0;
    int cycle = 0;
    /// Moves on at each rewind, so that a seek can tell when one of its callbacks has restarted the tween.
    int run = 0;
    bool begun = false, started = false, finishing = false;
};

}  // namespace orvandel
