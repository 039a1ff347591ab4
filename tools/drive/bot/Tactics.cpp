/*
 * Picks the next tap from a snapshot of the board and the tray that the constructor takes. Three
 * of a kind leave the tray, so the choices weigh how many of a kind are missing against the free
 * slots. TowardTriple looks at open objects, while Dig has PlanFor list the taps to covered ones
 * and CountSlots price them. No method updates the snapshot, so a tap calls for a new Tactics.
 */
#include "drive/bot/Tactics.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "play/chess/ChessItem.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

/// The reachable object with the lowest `rank`, among those that are `allowed`; the first of equals.
std::optional<SeenObject> Best(const std::vector<SeenObject>& objects, auto allowed, auto rank) {
    const SeenObject* best = nullptr;
    for (const SeenObject& object : objects) {
        if (object.reachable && allowed(object) && (!best || rank(object) < rank(*best))) best = &object;
    }
    return best ? std::optional(*best) : std::nullopt;
}

}  // namespace

Tactics::Tactics(float raySpacing, std::vector<int> wanted)
    : objects(BoardView::Look(raySpacing)), tray(BoardView::TrayKinds()), wanted(std::move(wanted)) {}

int Tactics::Room() const { return BaseBufferManager::maxCount - static_cast<int>(tray.size()); }

// A kind with two in the tray gives 1, a kind that is not there gives 3.
int Tactics::Missing(int kind) const { return 3 - static_cast<int>(std::ranges::count(tray, kind)); }

int Tactics::ReachableOf(int kind) const {
    return static_cast<int>(
        std::ranges::count_if(objects, [kind](const SeenObject& seen) { return seen.reachable && seen.kind == kind; }));
}

std::optional<SeenObject> Tactics::TowardTriple() const {
    const auto completes = [&](const SeenObject& seen) {
        // With two free slots, a kind with one in the tray passes if two more lie open, but a new
        // kind needs three and is left out.
        return Missing(seen.kind) <= std::min(Room(), ReachableOf(seen.kind));
    };
    // The highest object uncovers the most; on the chain, where all are level, the first is nearest to the jaws.
    const auto rank = [&](const SeenObject& seen) {
        // In tenths, so that tiny differences in height count as level and the order of the
        // objects decides.
        const int height = RoundToInt(seen.chess->GetNode().Position().y * 10);
        return std::tuple(Missing(seen.kind), std::ranges::count(wanted, seen.kind) == 0, -height);
    };
    return Best(objects, completes, rank);
}

std::optional<SeenObject> Tactics::TowardFullTray() const {
    // A kind that is not in the tray yet goes before one that has a single object there.
    return Best(
        objects, [&](const SeenObject& seen) { return Missing(seen.kind) > 1; },
        [&](const SeenObject& seen) { return -Missing(seen.kind); });
}

std::optional<SeenObject> Tactics::Dig() const {
    // With one free slot, a tap that completes no triple would fill the tray.
    if (Room() < 2) return std::nullopt;
    std::set<int> kinds;
    for (const SeenObject& seen : objects) kinds.insert(seen.kind);

    // False sorts before true, so plans that fit come first, then those that leave the fewest
    // slots filled, then the shortest.
    const auto cost = [&](const Plan& plan) { return std::tuple(plan.peak > Room(), plan.leftOver, plan.taps.size()); };
    std::optional<Plan> best;
    for (int kind : kinds) {
        std::optional<Plan> plan = PlanFor(kind);
        // Dig returns just the first tap, so that one must be open now; the later ones may still
        // be covered.
        if (plan && plan->taps.front()->reachable && (!best || cost(*plan) < cost(*best))) best = std::move(plan);
    }
    return best ? std::optional(*best->taps.front()) : std::nullopt;
}

std::optional<Tactics::Plan> Tactics::PlanFor(int kind) const {
    std::vector<std::pair<const SeenObject*, std::vector<ChessItem*>>> members;
    for (const SeenObject& seen : objects) {
        if (seen.kind != kind) continue;
        members.emplace_back(&seen, seen.reachable ? std::vector<ChessItem*>() : BoardView::Cover(*seen.chess));
        // Hidden, though nothing lies over it: no digging helps.
        if (!seen.reachable && members.back().second.empty()) members.pop_back();
    }
    if (std::ssize(members) < Missing(kind)) return std::nullopt;
    // Open objects have an empty cover and come first, so the cut below keeps the members that
    // need the least digging.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.second.size(); });
    members.resize(Missing(kind));

    Plan plan;
    const auto add = [&](const SeenObject* tap) {
        // An object that lies over two members is tapped once.
        if (std::ranges::count(plan.taps, tap) == 0) plan.taps.push_back(tap);
    };
    for (const auto& [member, cover] : members) {
        for (ChessItem* above : cover) {
            const auto seen = std::ranges::find(objects, Ref(above), &SeenObject::chess);
            if (seen != objects.end()) add(&*seen);
        }
    }
    for (const auto& [member, cover] : members) add(member);
    CountSlots(plan);
    return plan;
}

void Tactics::CountSlots(Plan& plan) const {
    std::vector<int> slots = tray;
    for (const SeenObject* tap : plan.taps) {
        // With A in the tray, the taps B, A, A give a leftOver of 1, 2 and 0, as the third A
        // clears its kind. The peak is 3: the 2 slots filled at worst, and one more that has to
        // stay free.
        slots.push_back(tap->kind);
        if (std::ranges::count(slots, tap->kind) == 3) std::erase(slots, tap->kind);
        plan.leftOver = static_cast<int>(std::ssize(slots) - std::ssize(tray));
        plan.peak = std::max(plan.peak, plan.leftOver + 1);
    }
}

}  // namespace orvandel
