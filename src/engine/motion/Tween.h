#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Callback.h"

namespace orvandel {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class Text;
struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
enum class PathKind { Linear, CatmullRom };
/// `Shortest` takes the short way round; `Full` goes through the angles as written, beyond 360 too.
enum class Turn { Shortest, Full };

/// A handle to an animation. The animation plays by itself from the next tween stage on, belongs to its target (the
/// first argument), survives hiding and dies silently with the target. It reads its start value when it begins, after
/// its delay, and eases out-quad on game time unless told otherwise. Every operation is safe on an empty handle and
/// on an animation that has ended.
///     Tween::Scale(node, 1.2f, 0.3f).Eased(Ease::OutBack).OnComplete(*this, [this] { ... });
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveZ(Node& node, float to, float seconds);
    static Tween LocalMove(Node& node, Vec3 to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween LocalMoveY(Node& node, float to, float seconds);
    static Tween LocalMoveZ(Node& node, float to, float seconds);
    static Tween AnchoredMove(Node& node, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Node& node, float to, float seconds);
    static Tween AnchoredMoveY(Node& node, float to, float seconds);
    /// Animates the size delta.
    static Tween Resize(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween Rotate(Node& node, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Node& node, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
    /// From where the node is through `points`, at constant speed before easing.
    static Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);
    static Tween LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathKind kind = PathKind::Linear);
    static Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds);
    /// Shakes end where they began. `vibrato` is the number of swings a second.
    static Tween ShakeRotation(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);

    static Tween Fade(Graphic& graphic, float toAlpha, float seconds);
    static Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
    static Tween Tint(Graphic& graphic, Color to, float seconds);
    static Tween Fill(Image& image, float to, float seconds);
    /// Types `to` character by character, keeping its markup whole.
    static Tween Type(Text& text, std::string to, float seconds);
    /// Animates anything else; `apply` is never called once the target is gone.
    static Tween Number(const Object& target, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Colors(const Object& target, Color from, Color to, float seconds, std::function<void(Color)> apply);
    /// An empty timeline, linear unless told, which takes over the tweens that are added to it.
    static Tween Sequence(const Object& target);

    /// Ends every animation of that target, silently or by jumping to its end. A tween that a sequence has taken over
    /// belongs to the sequence's target.
    static void KillAll(const Object& target, bool complete = false);
    static bool IsAnimating(const Object& target);
    /// The tween stage of a frame; for the application only.
    static void UpdateAll();

    Tween() = default;

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int count, Loop kind = Loop::Restart) const;
    Tween InRealTime() const;
    /// Jumps to the given end value at once and animates back to the present one.
    Tween From() const;
    /// The given end value is an offset from the start value.
    Tween Relative() const;
    /// Stays after its end, so that it can be restarted.
    Tween KeptAlive() const;
    Tween OnStart(const Object& owner, std::function<void()> call) const;
    Tween OnUpdate(const Object& owner, std::function<void()> call) const;
    Tween OnLoop(const Object& owner, std::function<void()> call) const;
    Tween OnComplete(const Object& owner, std::function<void()> call) const;
    Tween OnComplete(Callback<> call) const;

    // For sequences. `Join` starts together with the tween that was appended last.
    Tween Append(Tween next) const;
    Tween Join(Tween other) const;
    Tween Insert(float atSeconds, Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(const Object& owner, std::function<void()> call) const;
    Tween InsertCallback(float atSeconds, const Object& owner, std::function<void()> call) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    void Restart() const;
    void Kill(bool complete = false) const;

private:
    friend struct TweenState;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace orvandel
