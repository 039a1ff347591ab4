/*
 * Picks up to nine objects off the board in triples and draws them onto the magnet's poles one
 * after another. MagentItem chooses and claims them in one go, a routine spaces out the pulls, and
 * the callback then sends the magnet away. The callback is called even when there is nothing to
 * take, because the caller keeps the game stopped until the magnet has left.
 */
#include "play/boosters/MagentChess.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/PropManager.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr size_t kMostTaken = 9;

/// The first three objects of each of the first kinds that have three.
std::vector<Ref<ChessItem>> PickTriples(const std::vector<Ref<ChessItem>>& board) {
    std::vector<std::vector<Ref<ChessItem>>> kinds;
    for (const Ref<ChessItem>& chess : board) {
        if (!chess->CanBeTaken() || PropManager::Instance().IsProp(chess->GetNode().Parent()->name)) continue;
        // A group gets its first object as soon as it is made, so front() is valid for all of
        // them. With ids 4, 7, 4, 4, 7, 4 the groups hold four and two, and the first three 4s are
        // taken.
        const auto kind = std::ranges::find(kinds, chess->id, [](const auto& group) { return group.front()->id; });
        (kind == kinds.end() ? kinds.emplace_back() : *kind).push_back(chess);
    }
    std::vector<Ref<ChessItem>> taken;
    for (const auto& kind : kinds)
        if (kind.size() >= 3 && taken.size() < kMostTaken) taken.insert(taken.end(), kind.begin(), kind.begin() + 3);
    return taken;
}

}  // namespace

void MagentChess::MagentItem(Callback<> callback) {
    auto& board = GamePlay::Instance().BoardBuilder()->allChess;
    const std::vector<Ref<ChessItem>> taken = PickTriples(board);
    if (taken.empty()) return callback();
    // All are claimed before the first flies, so that a tip cannot break up a triple that still waits.
    for (const Ref<ChessItem>& chess : taken) {
        std::erase(board, chess);
        chess->ToMangent();
    }
    StartRoutine(Mangeing(taken, std::move(callback)));
}

// Both parameters are taken by value because the routine outlives MagentItem, whose locals they
// come from.
Routine MagentChess::Mangeing(std::vector<Ref<ChessItem>> taken, Callback<> callback) {
    for (const Ref<ChessItem>& chess : taken) {
        // An object destroyed while waiting its turn leaves an empty reference, and its turn
        // passes without a pull.
        if (chess) Pull(*chess);
        co_await Seconds(0.1f);
    }
    // Together with the loop's last 0.1 s this gives the final object 0.4 s, enough for its 0.3 s
    // flight to end before the magnet leaves.
    co_await Seconds(0.3f);
    callback();
    GamePlay::Instance().CheckWin();
}

void MagentChess::Pull(ChessItem& chess) {
    Node& node = chess.GetNode();
    node.Get<Collider>()->SetEnabled(false);
    // Takes the object out of the hands of physics, which would otherwise work against the tween.
    if (auto* body = node.Get<Rigidbody>()) body->SetKinematic(true);
    node.SetParent(*GetNode().Find(App::Rng().Range(0, 2) == 1 ? "Left" : "Right"));
    // Has to come before the new tweens, which it would stop as well. A move left from an exchange
    // of places would pull the object away from the pole.
    Tween::KillAll(node);
    Tween::Scale(node, node.LocalScale() * 0.3f, 0.3f);
    // Zero is the pole itself now that the object is its child, so it stays attached as the magnet
    // flies off.
    Tween::LocalMove(node, Vec3(0), 0.3f);
}

}  // namespace orvandel
