/*
 * Moves the chain along `path` and keeps its segments, which are runs of objects linked both ways.
 * `LineMove` walks each segment from its front object in `headList` through `zumaNextItem`, so
 * links and heads must agree: an object that no head leads to stands still. `RemoveChess` splits a
 * segment and `CheckConnect` joins two that touch again.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/Tween.h"
#include "play/builders/ZuMaBoardBuilder.h"
#include "play/chess/ChessItem.h"

namespace orvandel {
namespace {

constexpr float kSlideBackFactor = 3;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

Node& ZuMaBoardBuilder::Carrier(const ChessItem& chess) { return *chess.GetNode().Parent(); }

void ZuMaBoardBuilder::Link(ChessItem& ahead, ChessItem& behind) {
    ahead.zumaNextItem = behind;
    behind.zumaPreItem = ahead;
}

// The last head leads the segment nearest to the entrance, and that segment alone creeps forward,
// by 0.013 a step. Those ahead of a gap slide back by 3 * 0.013 = 0.039.
void ZuMaBoardBuilder::LineMove() {
    for (const Ref<ChessItem>& head : headList) {
        const bool forward = head == headList.back();
        for (ChessItem* chess = head.Get(); chess; chess = chess->zumaNextItem.Get()) {
            ChessMove(*chess, forward, forward ? moveForward : kSlideBackFactor * moveForward);
            FaceNextPoint(*chess);
        }
    }
    // `ChessMove` raises `currentElement` on arrival at a point, so this holds once the front
    // object stands on the last one.
    if (allChess.front()->currentElement + 1 == std::ssize(path)) Finish();
}

// `currentElement` is the point last passed: going forward the target is the one after it, going
// back it is that point itself. With 0.039 to go and a point 0.01 away, the object lands on the
// point and spends 0.029 on the next leg.
void ZuMaBoardBuilder::ChessMove(ChessItem& chess, bool forward, float move) {
    Node& carrier = Carrier(chess);
    // What is left of a step at a point of the path is spent on the next leg, so that corners keep the spacing.
    while (chess.currentElement + 1 < std::ssize(path)) {
        const Vec3 target = path[chess.currentElement + (forward ? 1 : 0)];
        const Vec3 way = target - carrier.Position();
        if (glm::length(way) > move) return carrier.SetPosition(carrier.Position() + Normalized(way) * move);

        carrier.SetPosition(target);
        if (!forward && chess.currentElement == 0) return;
        chess.currentElement += forward ? 1 : -1;
        move -= glm::length(way);
    }
}

/// Each time the point ahead changes, the object turns to face it, taking 0.3 seconds.
void ZuMaBoardBuilder::FaceNextPoint(ChessItem& chess) const {
    const int next = std::min<int>(chess.currentElement + 1, std::ssize(path) - 1);
    if (std::exchange(chess.zumaFacing, next) == next) return;
    Node& carrier = Carrier(chess);
    const Vec3 way = path[next] - carrier.Position();
    if (glm::length(way) <= 0) return;
    const Quat from = carrier.Rotation(), to = glm::angleAxis(std::atan2(way.x, way.z), Vec3(0, 1, 0));
    // A turn still running would go on setting the rotation against the new one.
    Tween::KillAll(carrier);
    Tween::Number(carrier, 0, 1, kTurnSeconds, [&carrier, from, to](float share) {
        carrier.SetRotation(glm::normalize(glm::slerp(from, to, share)));
    });
}

// Joining erases the rear segment's head. If that was the last in `headList`, the segment in front
// becomes the last and moves forward from the next `LineMove`.
void ZuMaBoardBuilder::CheckConnect() {
    for (size_t i = 1; i < allChess.size(); ++i) {
        ChessItem &ahead = *allChess[i - 1], &chess = *allChess[i];
        if (chess.zumaPreItem || ChessDistance(ahead, chess) > eachDistance) continue;
        Link(ahead, chess);
        std::erase(headList, &chess);
    }
}

// Measured along the path, so that two legs that run close together do not count as touching. From
// an object past point 3 to one past point 5, it adds the ways to point 4, to point 5 and to the
// second object.
float ZuMaBoardBuilder::ChessDistance(const ChessItem& item1, const ChessItem& item2) const {
    if (item1.currentElement < item2.currentElement) return ChessDistance(item2, item1);
    float distance = 0;
    Vec3 from = Carrier(item2).Position();
    for (int point = item2.currentElement + 1; point <= item1.currentElement; ++point)
        distance += glm::distance(std::exchange(from, path[point]), path[point]);
    return distance + glm::distance(from, Carrier(item1).Position());
}

// Taking B out of A-B-C-D, where A is the one head, leaves the heads A and C: A slides back while
// C leads D on. Taking A out makes B the head.
void ZuMaBoardBuilder::RemoveChess(ChessItem& item) {
    std::erase(headList, &item);
    if (const Ref<ChessItem> ahead = std::exchange(item.zumaPreItem, {})) ahead->zumaNextItem = nullptr;
    if (const Ref<ChessItem> behind = std::exchange(item.zumaNextItem, {})) {
        behind->zumaPreItem = nullptr;
        AddHead(*behind);
    }
    BaseBoardBuilder::RemoveChess(item);
    endItem = allChess.empty() ? nullptr : allChess.back();
}

// Keeps `headList` in the order of `allChess`, on which `LineMove` relies to find the rear
// segment. The search compares positions in `allChess`, so the new head and the present ones must
// all be in it.
void ZuMaBoardBuilder::AddHead(ChessItem& item) {
    const auto place = [this](const Ref<ChessItem>& chess) { return std::ranges::find(allChess, chess); };
    headList.insert(std::ranges::lower_bound(headList, place(item), {}, place), item);
}

}  // namespace orvandel
