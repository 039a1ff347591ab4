/*
 * Turns a moment in time into a loop cycle, an eased progress and the callbacks due on the way.
 * Seek finds the cycle and calls Show, which applies the motion or seeks the members in turn. A
 * callback may kill or rewind the tween, so Seek checks `run` and IsIntact after each one before
 * it goes on.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>
#include <limits>

namespace orvandel {
namespace {

// Frame times are summed in floating point; a tween of exactly thirty frames should not take thirty-one.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenState::Seek(double time, int laps) {
    time -= delay;
    // A tween that has started goes on even for a time before its delay, so a sequence running
    // backward brings it to its start.
    if (!IsIntact() || (!started && time + kSlack < 0)) return;
    const double end = IsEndless() ? std::numeric_limits<double>::infinity() : duration * loops;
    const bool atEnd = time + kSlack >= end;
    time = atEnd ? end : std::max(time, 0.0);
    if (started && time == shownTime) return;
    shownTime = time;

    const auto interrupted = [this, thisRun = run] { return run != thisRun || !IsIntact(); };
    // `begun` outlasts a rewind and `started` does not: a replay calls onStart again but keeps the
    // start values.
    if (!std::exchange(started, true)) {
        if (motion && !std::exchange(begun, true)) motion->Begin();
        onStart();
        if (interrupted()) return;
    }

    // With a duration of 0.5 and 3 loops, time 1.2 falls in cycle 2; the end at 1.5 stays in cycle
    // 2 with a full share instead of opening cycle 3.
    const int dueCycle = atEnd ? loops - 1 : duration > 0 ? static_cast<int>((time + kSlack) / duration) : 0;
    cycle = std::min(cycle, dueCycle);
    while (cycle < dueCycle) {
        Show(1, laps);
        if (interrupted()) return;
        // A yoyo plays its members backward in odd cycles, so they are rewound only after each
        // round trip.
        if (++cycle % 2 == 0 || loop != Loop::Yoyo) RewindMembers();
        onLoop();
        if (interrupted()) return;
    }
    // The slack may open a cycle slightly early, which would make the share negative.
    Show(atEnd || duration == 0 ? 1 : std::max(time / duration - cycle, 0.0), laps);
    if (!interrupted()) onUpdate();
    // Marked before the last callbacks, so they run once per run.
    if (interrupted() || !atEnd || std::exchange(completed, true)) return;
    onLoop();
    if (!interrupted()) onComplete();
}

void TweenState::Show(double share, int laps) {
    if (loop == Loop::Yoyo && cycle % 2 == 1) share = 1 - share;
    if (loop == Loop::Incremental) laps += cycle;
    const float progress = Evaluate(ease, static_cast<float>(share));
    if (motion) return motion->Apply(progress, laps);

    // Members that animate one value must have their turn in the order in which the playhead passes them.
    const double position = duration * (ease == Ease::Linear ? share : Clamp01(progress));
    const bool backward = position < std::exchange(playhead, position);
    const int thisRun = run;
    for (size_t i = 0, count = members.size(); i < count && run == thisRun; ++i) {
        const Member& member = members[backward ? count - 1 - i : i];
        // A member not yet reached gets a negative time, which Seek ignores or clamps to its
        // start.
        member.tween->Seek(position - member.at, laps);
    }
}

void TweenState::Rewind() {
    ++run;
    RewindMembers();
    if (std::exchange(started, false) && motion && IsIntact()) motion->Apply(0, 0);
    elapsed = 0;
    cycle = 0;
    completed = false;
}

void TweenState::RewindMembers() {
    playhead = 0;
    // Last to first, so that where members share a value the earliest one's start is what remains.
    for (size_t i = members.size(); i-- > 0;) members[i].tween->Rewind();
}

void TweenState::Kill(bool complete) {
    // An onComplete that completes its own tween again would otherwise recurse.
    if (complete && std::exchange(finishing, true)) return;
    if (complete && !completed && !IsEndless()) {
        // The call may come from a callback in the last frame, whose seek then ends here and is made again.
        shownTime = -1;
        Seek(Length());
    }
    // Set last, since Seek does nothing on a killed tween.
    killed = true;
}

void TweenState::Add(double at, std::shared_ptr<TweenState> member) {
    if (!member || member->sequence || member.get() == this) return;
    member->sequence = this;
    // At 1 with delay 0.5, duration 2 and 3 loops, the member ends at 7.5.
    duration = std::max(duration, at + member->Length());
    const auto beginning = [](const Member& other) { return other.at + other.tween->delay; };
    // Members that begin together keep the order in which they were added.
    const auto place = std::ranges::upper_bound(members, at + member->delay + kSlack, {}, beginning);
    members.insert(place, {at, std::move(member)});
}

}  // namespace orvandel
