/*
 * Keeps the list of timelines, plays it once a frame and backs the chainable handle that sets them
 * up. Start puts a new state into the list, while a handle holds only a weak pointer to it. The
 * setters therefore go through With, which skips a state that has gone or is no longer intact.
 * UpdateAll seeks the running timelines that stand on their own; one that a sequence has taken
 * over is moved by that sequence and leaves the list when the stage ends.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenState.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"

namespace orvandel {
namespace {

/// Oldest first. Tweens leave it only at the end of the tween stage, so no callback frees one that is being played.
PerRun<std::vector<std::shared_ptr<TweenState>>> tweens;

// Compares slots alone, so both callers first check that the target itself is alive.
bool BelongsTo(const TweenState& tween, const Object& target) {
    return tween.target.slot == target.GetHandle().slot && !tween.sequence && tween.IsAlive();
}

// A finished tween that is kept alive does not count, but one still waiting out its delay does.
bool IsRunning(const TweenState& tween) { return tween.IsIntact() && !tween.completed && !tween.paused; }

}  // namespace

Tween TweenState::Start(const Object& target, float seconds, std::unique_ptr<Motion> motion) {
    const auto& tween = tweens->emplace_back(std::make_shared<TweenState>());
    tween->target = target.GetHandle();
    tween->duration = std::max(seconds, 0.0f);
    tween->motion = std::move(motion);
    return Tween(tween);
}

Tween Tween::Sequence(const Object& target) { return TweenState::Start(target, 0, nullptr).Eased(Ease::Linear); }

void Tween::KillAll(const Object& target, bool complete) {
    if (!target.GetHandle().Alive()) return;
    const auto& all = *tweens;
    // Collected first, because completing a tween runs callbacks that may start others and
    // reallocate the list under the loop.
    std::vector<TweenState*> doomed;
    for (const auto& tween : all)
        if (BelongsTo(*tween, target)) doomed.push_back(tween.get());
    for (TweenState* tween : doomed) tween->Kill(complete);
}

bool Tween::IsAnimating(const Object& target) {
    return target.GetHandle().Alive() && std::ranges::any_of(*tweens, [&](const auto& tween) {
               return BelongsTo(*tween, target) && IsRunning(*tween);
           });
}

void Tween::UpdateAll() {
    auto& all = *tweens;
    const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
    // The count is fixed beforehand, so a tween started by a callback waits for the next stage.
    // Such a start may reallocate the vector, hence the index; the states themselves stay put on
    // the heap.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (tween.sequence || !IsRunning(tween)) continue;
        tween.elapsed += tween.realTime ? realDelta : gameDelta;
        tween.Seek(tween.elapsed);
    }
    // A finished tween with `keptAlive` stays until it is killed or loses its target. A member
    // lives on through its sequence.
    std::erase_if(all, [](const auto& tween) { return tween->sequence || !tween->IsAlive(); });
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock(); tween && tween->IsIntact()) change(*tween);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
    // Add reads the delay and length just once, so set them before the tween joins a sequence.
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Looped(int count, Loop kind) const {
    return With([&](TweenState& tween) {
        // Zero loops would leave no cycle to end in, so it counts as one; a negative count is
        // endless.
        tween.loops = count == 0 ? 1 : count;
        tween.loop = kind;
    });
}

Tween Tween::InRealTime() const {
    return With([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::From() const {
    return With([](TweenState& tween) {
        if (tween.motion) tween.motion->Reverse();
    });
}

Tween Tween::Relative() const {
    return With([](TweenState& tween) {
        if (tween.motion) tween.motion->MakeRelative();
    });
}

Tween Tween::KeptAlive() const {
    return With([](TweenState& tween) { tween.keptAlive = true; });
}

Tween Tween::OnStart(const Object& owner, std::function<void()> call) const {
    return With([&](TweenState& tween) { tween.onStart = {owner, std::move(call)}; });
}

Tween Tween::OnUpdate(const Object& owner, std::function<void()> call) const {
    return With([&](TweenState& tween) { tween.onUpdate = {owner, std::move(call)}; });
}

Tween Tween::OnLoop(const Object& owner, std::function<void()> call) const {
    return With([&](TweenState& tween) { tween.onLoop = {owner, std::move(call)}; });
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> call) const {
    return OnComplete({owner, std::move(call)});
}

Tween Tween::OnComplete(Callback<> call) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

Tween Tween::Append(Tween next) const {
    // Moves the joining point to the present end first. Appending 0.5 s and 0.3 s to an empty
    // sequence places them at 0 and 0.5; joining 1 s then starts at 0.5 too and stretches the
    // duration to 1.5, where the next append begins.
    return With([&](TweenState& tween) { tween.lastAppendedAt = tween.duration; }).Join(std::move(next));
}

Tween Tween::Join(Tween other) const {
    return With([&](TweenState& tween) { tween.Add(tween.lastAppendedAt, other.state.lock()); });
}

Tween Tween::Insert(float atSeconds, Tween other) const {
    // Leaves `lastAppendedAt` alone, so a later Join still goes with the last appended tween.
    return With([&](TweenState& tween) { tween.Add(std::max(atSeconds, 0.0f), other.state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& tween) {
        // A Join after the interval starts with the gap, an Append after it.
        tween.lastAppendedAt = tween.duration;
        tween.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(const Object& owner, std::function<void()> call) const {
    // An empty sequence that completes at once carries the call. It is made inside With because on
    // a dead handle nothing would take it over, and it would play by itself.
    return With([&](TweenState&) { Append(Sequence(owner).OnComplete(owner, std::move(call))); });
}

Tween Tween::InsertCallback(float atSeconds, const Object& owner, std::function<void()> call) const {
    return With([&](TweenState&) { Insert(atSeconds, Sequence(owner).OnComplete(owner, std::move(call))); });
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && IsRunning(*tween);
}

void Tween::Play() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Restart() const {
    // From the tween's own OnComplete this clears `completed` before the stage ends, so the tween
    // keeps its place in the list.
    With([](TweenState& tween) { tween.Rewind(); }).Play();
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& tween) { tween.Kill(complete); });
}

}  // namespace orvandel
