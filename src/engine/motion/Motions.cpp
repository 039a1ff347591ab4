// The kinds of tween: each is a `Motion` over some value of its target.
#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

// Shakes have their own chance, so that an effect never changes what the game deals.
PerRun<Random> shakeRandom{Random(0x5A4E)};

/// Takes up to four numbers from one value to another.
class Blend final : public Motion {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    // `given` is the goal, or an offset from the present value once the motion is made relative.
    Blend(Getter get, Setter set, Vec4 given, bool shortestTurn)
        : get(std::move(get)), set(std::move(set)), given(given), shortestTurn(shortestTurn) {}

    void Begin() override {
        // A reversed motion read its value in `Reverse`. By now the target shows the given value
        // instead, and reading again would lose the one to return to.
        if (!reversed) present = get();
    }
    // Finished laps are added to the progress, so the value runs on past its goal: from 10 to 14,
    // a progress of 0.25 after 2 laps gives 10 + 4 * 2.25 = 19.
    void Apply(float progress, int laps) override {
        Vec4 from = present, to = relative ? present + given : given;
        // Moves the goal by full turns until it is at most half a turn away: from 350 to 10 the
        // goal becomes 370, 20 degrees ahead. It comes before the swap, so a reversed motion takes
        // the same short way.
        if (shortestTurn && !relative) to -= 360.0f * glm::round((to - from) / 360.0f);
        if (reversed) std::swap(from, to);
        for (int i = 0; i < 4; ++i) from[i] = std::lerp(from[i], to[i], progress + laps);
        set(from);
    }
    // Makes the motion run from the given value to the present one. `Begin` must come before the
    // flag is set, since it reads nothing afterwards. The target then jumps to its new start at
    // once, without waiting for the first step.
    void Reverse() override {
        Begin();
        reversed = true;
        Apply(0, 0);
    }
    void MakeRelative() override {
        relative = true;
        // `Reverse` has already placed the target as if the value were absolute, so the start is
        // applied again as an offset. The two calls thus work in either order.
        if (reversed) Apply(0, 0);
    }

private:
    Getter get;
    Setter set;
    Vec4 given, present{0};
    bool shortestTurn, reversed = false;
};

// Narrower values ride in the first components, and each setter picks out those it needs.
Tween StartBlend(const Object& target, Blend::Getter get, Blend::Setter set, Vec4 to, float seconds,
                 bool shortestTurn = false) {
    return TweenState::Start(target, seconds,
                             std::make_unique<Blend>(std::move(get), std::move(set), to, shortestTurn));
}

/// One of a node's vectors.
struct Property {
    // Plain function pointers, so that the properties below can be constants. Motions keep
    // references to them, so a `Property` has to live as long as the motion that uses it.
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

/// An angle a rounding error below 0 reads as 360, from where a full turn to 360 would go nowhere.
Vec3 WithoutFullTurns(Vec3 degrees) { return glm::mix(degrees, Vec3(0), glm::greaterThan(degrees, Vec3(359.99f))); }

constexpr Property kPosition{[](const Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Node& n) { return n.LocalPosition(); },
                                  [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
// Flat values are padded with z = 0, so that they share the code for vectors.
constexpr Property kAnchoredPosition{[](const Node& n) { return Vec3(n.AnchoredPosition(), 0); },
                                     [](Node& n, Vec3 v) { n.SetAnchoredPosition(v); }};
constexpr Property kSizeDelta{[](const Node& n) { return Vec3(n.SizeDelta(), 0); },
                              [](Node& n, Vec3 v) { n.SetSizeDelta(v); }};
constexpr Property kScale{[](const Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
// Only the reading is corrected; angles are written as they come, beyond 360 too.
constexpr Property kEuler{[](const Node& n) { return WithoutFullTurns(n.Euler()); },
                          [](Node& n, Vec3 v) { n.SetEuler(v); }};
constexpr Property kLocalEuler{[](const Node& n) { return WithoutFullTurns(n.LocalEuler()); },
                               [](Node& n, Vec3 v) { n.SetLocalEuler(v); }};

Tween BlendVector(Node& node, const Property& property, Vec3 to, float seconds, bool shortestTurn = false) {
    // The captures refer to the node itself and to one of the constants above, not to this call's
    // parameters, so they stay valid after it returns.
    return StartBlend(
        node, [&] { return Vec4(property.get(node), 0); }, [&](Vec4 value) { property.set(node, value); }, Vec4(to, 0),
        seconds, shortestTurn);
}

/// Leaves the other axes to whatever else moves them.
Tween BlendAxis(Node& node, const Property& property, int axis, float to, float seconds) {
    const auto set = [&node, &property, axis](Vec4 value) {
        // Read afresh at each step, not once at the start. Otherwise tweens of x and y on the same
        // node would keep undoing each other's work.
        Vec3 whole = property.get(node);
        whole[axis] = value.x;
        property.set(node, whole);
    };
    return StartBlend(
        node, [&node, &property, axis] { return Vec4(property.get(node)[axis]); }, set, Vec4(to), seconds);
}

// The motion keeps a reference to `field`, which has to stay in place while the tween runs; the
// callers here pass members of the target.
Tween BlendField(const Object& target, float& field, float to, float seconds) {
    return StartBlend(
        target, [&field] { return Vec4(field); }, [&field](Vec4 value) { field = value.x; }, Vec4(to), seconds);
}

Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }
Color AsColor(Vec4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }

/// A fine polyline along the Catmull-Rom curve through two points or more.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kSteps = 24;
    std::vector<Vec3> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        // A missing neighbour is mirrored through the end point, so the curve leaves and arrives
        // along its outermost pieces. For two points this comes out as a straight line at even
        // speed.
        const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c, d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each piece stops just before its far end, so the last point is still to be added.
    curve.push_back(points.back());
    return curve;
}

/// Follows a path at constant speed, in `hops` arcs of that height above it.
class Travel final : public Motion {
public:
    Travel(Node& node, const Property& property, std::vector<Vec3> points, PathKind kind, float height = 0,
           int hops = 1)
        : node(node),
          property(property),
          points(std::move(points)),
          kind(kind),
          height(height),
          hops(std::max(hops, 1)) {}

    // Turns the given points into the path that is travelled and measures it. This rewrites
    // `points` in place, so a second call would build on the result of the first.
    void Begin() override {
        // Offsets are added before the start goes in, or the start would be shifted as well.
        const Vec3 start = property.get(node);
        if (relative)
            for (Vec3& point : points) point += start;
        // The path sets out from where the node is. A start that is already there, to within a
        // thousandth, is not doubled. Jumps rely on this: they give their landing point alone.
        if (points.empty() || glm::distance(points.front(), start) > 1e-3f) points.insert(points.begin(), start);
        // `Apply` needs a piece to move along, even when the only point is where the node already
        // stands.
        if (points.size() == 1) points.push_back(points.front());
        // Smoothing waits until the start is in, so that the curve bends through it too.
        if (kind == PathKind::CatmullRom) points = Smoothed(points);
        // The length of path up to each point, which lets `Apply` move at an even speed however
        // unevenly the points are spaced.
        distances = {0};
        for (size_t i = 1; i < points.size(); ++i)
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    void Apply(float progress, int laps) override {
        // Eases that overshoot are cut off here: the node does not leave the ends of its path.
        progress = Clamp01(progress);
        // At progress 1 the hop's fraction is 0 again, so the last arc ends on the ground.
        const float distance = progress * distances.back(), hop = glm::fract(progress * hops);
        // Leaving out the first and last entries keeps `next` between 1 and the last index, so
        // both ends of the piece exist. With distances 0, 3 and 7, half way is 3.5: `next` is 2
        // and the point lies an eighth along the second piece.
        const size_t next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
        // Zero where two points coincide; the mix then takes the later one and avoids a division
        // by zero.
        const float length = distances[next] - distances[next - 1];
        const Vec3 point =
            glm::mix(points[next - 1], points[next], length > 0 ? (distance - distances[next - 1]) / length : 1);
        // A parabola that is 0 at both ends of a hop and reaches `height` in its middle. With two
        // hops the first peak comes at a progress of 0.25.
        const Vec3 lift(0, height * 4 * hop * (1 - hop), 0);
        // Each finished lap carries on from where the last one ended, by the step from the path's
        // first point to its last.
        property.set(node, point + lift + (points.back() - points.front()) * static_cast<float>(laps));
    }

private:
    Node& node;
    const Property& property;
    std::vector<Vec3> points;
    std::vector<float> distances;
    PathKind kind;
    float height;
    int hops;
};

// `rest` holds the path kind and, for jumps, the height and the number of hops; other paths leave
// those to the constructor's defaults.
template <class... Args>
Tween StartTravel(Node& node, float seconds, const Property& property, std::vector<Vec3> points, Args... rest) {
    return TweenState::Start(node, seconds, std::make_unique<Travel>(node, property, std::move(points), rest...));
}

// Swings a property through a list of offsets around the value it had at the start. The list needs
// two entries or more, and `StartShake` makes at least three.
class Shake final : public Motion {
public:
    Shake(Node& node, const Property& property, std::vector<Vec3> offsets)
        : node(node), property(property), offsets(std::move(offsets)) {}

    void Begin() override { rest = property.get(node); }
    void Apply(float progress, int) override {
        // With 5 offsets a progress of 0.4 gives 1.6: six tenths of the way, eased, from offset 1
        // to offset 2.
        const float place = Clamp01(progress) * (offsets.size() - 1);
        // Held one short of the last offset, so that at progress 1 there is still a next one to
        // arrive at.
        const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
        property.set(node,
                     rest + glm::mix(offsets[swing], offsets[swing + 1], Evaluate(Ease::InOutSine, place - swing)));
    }

private:
    Node& node;
    const Property& property;
    std::vector<Vec3> offsets;
    Vec3 rest{0};
};

/// Each swing goes to the other side. A `randomness` of 180 lets it fall short by anything up to its whole reach.
Tween StartShake(Node& node, const Property& property, float seconds, Vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    // `vibrato` counts swings per second: 10 over half a second makes 5. At least two are needed
    // for one offset that is not 0.
    const int swings = std::max(static_cast<int>(vibrato * seconds), 2);
    // Picks the side of the first swing for each axis on its own, so that shakes do not all set
    // out in the same direction.
    for (int axis = 0; axis < 3; ++axis)
        if (shakeRandom->Value() < 0.5f) strength[axis] *= -1;
    // The first and last offsets stay 0, so the shake starts and ends at rest.
    std::vector<Vec3> offsets(swings + 1, Vec3(0));
    for (int i = 1; i < swings; ++i, strength = -strength) {
        // With 5 swings the reach goes 1, 0.8, 0.6, 0.4, and then the last swing returns to rest.
        const float reach = fadeOut ? 1 - static_cast<float>(i - 1) / swings : 1;
        // A `randomness` of 90 may take away up to half of the reach, and 0 takes nothing.
        for (int axis = 0; axis < 3; ++axis)
            offsets[i][axis] = strength[axis] * reach * (1 - shakeRandom->Value() * Clamp01(randomness / 180));
    }
    // `Shake` eases each swing itself; an ease over the whole would crowd the swings together at
    // one end.
    return TweenState::Start(node, seconds, std::make_unique<Shake>(node, property, std::move(offsets)))
        .Eased(Ease::Linear);
}

/// The length of the markup tag at the head of `text`; 0 when there is none.
size_t TagLength(std::string_view text) {
    // An opening without a closing `>` is no tag, and its characters are typed like any others.
    // `<color=red>` gives 11.
    for (const std::string_view opening : {"<color=", "</color>", "<size=", "</size>"})
        if (text.starts_with(opening) && text.find('>') != text.npos) return text.find('>') + 1;
    return 0;
}

// Shows a growing part of a message. Markup tags take no time and go in whole, so half a tag is
// not put on show.
class Typing final : public Motion {
public:
    Typing(Text& text, std::string whole) : text(text), whole(std::move(whole)) {}

    void Begin() override {
        // Tags are left out of the count, so the pace depends on the visible characters alone.
        Walk([this](std::string_view, bool isTag) { characters += !isTag; });
    }
    void Apply(float progress, int) override {
        // The number of characters due so far: 4 of 8 at half way.
        int left = RoundToInt(Clamp01(progress) * characters);
        // Until its first character is due the text keeps what it shows, so that one message gives way to the next
        // without a blank between them.
        if (left == 0 && progress < 1) return;
        std::string typed;
        Walk([&](std::string_view piece, bool isTag) {
            // Tags go in even after the characters have run out, so a colour opened in the typed
            // part is also closed.
            if (isTag || left-- > 0) typed += piece;
        });
        text.SetText(std::move(typed));
    }

private:
    // Cuts the message into tags and single characters and visits them in order. Counting and
    // typing share it, so they agree on what a character is. The pieces are views into `whole`.
    void Walk(const std::function<void(std::string_view piece, bool isTag)>& visit) const {
        for (std::string_view rest = whole; !rest.empty();) {
            // Without rich text a tag is ordinary text, typed character by character.
            const size_t tag = text.Style().richText ? TagLength(rest) : 0;
            // Steps by characters and not by bytes, so that one encoded in several bytes is not
            // torn apart.
            const std::string_view piece = tag > 0 ? rest.substr(0, tag) : Utf8::Prefix(rest, 1);
            visit(piece, tag > 0);
            rest.remove_prefix(piece.size());
        }
    }

    Text& text;
    std::string whole;
    // Set by `Begin`; until then it is 0.
    int characters = 0;
};

}  // namespace

Tween Tween::Move(Node& node, Vec3 to, float seconds) { return BlendVector(node, kPosition, to, seconds); }
Tween Tween::MoveX(Node& node, float to, float seconds) { return BlendAxis(node, kPosition, 0, to, seconds); }
Tween Tween::MoveY(Node& node, float to, float seconds) { return BlendAxis(node, kPosition, 1, to, seconds); }
Tween Tween::MoveZ(Node& node, float to, float seconds) { return BlendAxis(node, kPosition, 2, to, seconds); }
Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) { return BlendVector(node, kLocalPosition, to, seconds); }
Tween Tween::LocalMoveX(Node& node, float to, float seconds) { return BlendAxis(node, kLocalPosition, 0, to, seconds); }
Tween Tween::LocalMoveY(Node& node, float to, float seconds) { return BlendAxis(node, kLocalPosition, 1, to, seconds); }
Tween Tween::LocalMoveZ(Node& node, float to, float seconds) { return BlendAxis(node, kLocalPosition, 2, to, seconds); }

Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
    return BlendVector(node, kAnchoredPosition, Vec3(to, 0), seconds);
}

Tween Tween::AnchoredMoveX(Node& node, float to, float seconds) {
    return BlendAxis(node, kAnchoredPosition, 0, to, seconds);
}

Tween Tween::AnchoredMoveY(Node& node, float to, float seconds) {
    return BlendAxis(node, kAnchoredPosition, 1, to, seconds);
}

Tween Tween::Resize(Node& node, Vec2 to, float seconds) { return BlendVector(node, kSizeDelta, Vec3(to, 0), seconds); }
Tween Tween::Scale(Node& node, Vec3 to, float seconds) { return BlendVector(node, kScale, to, seconds); }

Tween Tween::Rotate(Node& node, Vec3 toDegrees, float seconds, Turn turn) {
    // Without `Turn::Shortest` the angles are run through as given, so from 0 to 720 the node
    // turns twice.
    return BlendVector(node, kEuler, toDegrees, seconds, turn == Turn::Shortest);
}

Tween Tween::LocalRotate(Node& node, Vec3 toDegrees, float seconds, Turn turn) {
    return BlendVector(node, kLocalEuler, toDegrees, seconds, turn == Turn::Shortest);
}

Tween Tween::Path(Node& node, std::vector<Vec3> points, float seconds, PathKind kind) {
    return StartTravel(node, seconds, kPosition, std::move(points), kind);
}

Tween Tween::LocalPath(Node& node, std::vector<Vec3> points, float seconds, PathKind kind) {
    return StartTravel(node, seconds, kLocalPosition, std::move(points), kind);
}

Tween Tween::Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    // The one point is the landing place; `Travel::Begin` puts the node's own position before it.
    // All the jumps together cover that distance, each rising to `height`.
    return StartTravel(node, seconds, kPosition, {to}, PathKind::Linear, height, jumps);
}

Tween Tween::LocalJump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    return StartTravel(node, seconds, kLocalPosition, {to}, PathKind::Linear, height, jumps);
}

Tween Tween::ShakeRotation(Node& node, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Shakes the local angles around those the node has when the motion begins.
    return StartShake(node, kLocalEuler, seconds, strength, vibrato, randomness, fadeOut);
}

Tween Tween::ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return StartShake(node, kLocalPosition, seconds, strength, vibrato, randomness, fadeOut);
}

Tween Tween::Fade(Graphic& graphic, float toAlpha, float seconds) {
    // Writes the alpha alone, so the other channels are free to change meanwhile.
    return BlendField(graphic, graphic.color.a, toAlpha, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return BlendField(group, group.alpha, toAlpha, seconds);
}

Tween Tween::Fill(Image& image, float to, float seconds) { return BlendField(image, image.fillAmount, to, seconds); }

// Blends all four channels, alpha included, so it would contend with a `Fade` on the same graphic.
Tween Tween::Tint(Graphic& graphic, Color to, float seconds) {
    return StartBlend(
        graphic, [&graphic] { return AsVector(graphic.color); },
        [&graphic](Vec4 value) { graphic.color = AsColor(value); }, AsVector(to), seconds);
}

Tween Tween::Type(Text& text, std::string to, float seconds) {
    return TweenState::Start(text, seconds, std::make_unique<Typing>(text, std::move(to)));
}

Tween Tween::Number(const Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
    // Starts from the number given and reads nothing from the target, which is there for the tween
    // to belong to; what happens with each value is up to `apply`.
    return StartBlend(
        target, [from] { return Vec4(from); }, [apply = std::move(apply)](Vec4 value) { apply(value.x); }, Vec4(to),
        seconds);
}

Tween Tween::Colors(const Object& target, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    // As with `Number`, the start is a fixed value held by the getter, and the colour travels as
    // four numbers.
    return StartBlend(
        target, [from] { return AsVector(from); }, [apply = std::move(apply)](Vec4 value) { apply(AsColor(value)); },
        AsVector(to), seconds);
}

}  // namespace orvandel
