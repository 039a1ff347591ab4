/*
 * Finds objects to send to the tray, to light up as a hint, or to take in place of an imprecise
 * tap. The searches share one filter, Takeable, which drops null references and objects that
 * cannot be taken now. Hints compare the free objects with the tray's live list, and the tap
 * helpers shrink a sphere around the point until at most one candidate is left.
 */
#include <algorithm>

#include "engine/physics/Physics.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/field/FieldLayers.h"
#include "play/session/GamePlay.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

ChessList Takeable(ChessList objects) {
    std::erase_if(objects, [](const Ref<ChessItem>& chess) { return !chess || !chess->CanBeTaken(); });
    return objects;
}

// Reads the id of each entry without a null check, so the list must hold no null reference.
int CountOf(const ChessList& objects, int id) {
    return static_cast<int>(std::ranges::count(objects, id, [](const Ref<ChessItem>& chess) { return chess->id; }));
}

const ChessList& Tray() { return GamePlay::Instance().BufferManager()->chessList; }

ChessList ObjectsNear(Vec3 point, float radius) {
    ChessList found;
    for (const Collider* collider : Physics::OverlapSphere(point, radius, Physics::LayerMask(FieldLayer::kChess)))
        found.push_back(collider->GetNode().Get<ChessItem>());
    return Takeable(std::move(found));
}

}  // namespace

// Gathers first and moves nothing until the number is complete. A count of 0 also gives false.
bool BaseBoardBuilder::AutoTip(int firstId, int collectionCount) {
    ChessList collected;
    for (auto chess = allChess.rbegin(); chess != allChess.rend() && std::ssize(collected) < collectionCount; ++chess) {
        if ((*chess)->id == firstId && (*chess)->CanBeTaken()) collected.push_back(*chess);
    }
    if (collected.empty() || std::ssize(collected) < collectionCount) return false;

    // The callback holds its own copy of the list, because the animation outlives this call. It
    // goes to the last object alone, so AddChess receives the group once.
    const Callback<> intoTray{*this, [collected] { GamePlay::Instance().AddChess(collected); }};
    for (const Ref<ChessItem>& chess : collected)
        chess->ShowTipAnimation(chess == collected.back() ? intoTray : nullptr);
    return true;
}

bool BaseBoardBuilder::AutoTipEmpty() {
    const ChessList free = Takeable(allChess);
    if (free.empty()) return false;
    // Takes the first free object that is no prop and has at least three of its kind free. Failing
    // that, the first free object decides, and AutoTip may still refuse for want of three.
    const auto ordinary = std::ranges::find_if(free, [&](const Ref<ChessItem>& chess) {
        return !PropManager::Instance().IsProp(chess->GetNode().Parent()->name) && CountOf(free, chess->id) >= 3;
    });
    return AutoTip((ordinary == free.end() ? free.front() : *ordinary)->id, 3);
}

void BaseBoardBuilder::LightOutlineTip() {
    const ChessList free = Takeable(allChess);
    if (free.empty()) return;

    const ChessList& tray = Tray();
    const auto paired = std::ranges::find_if(tray, [&](const auto& chess) { return CountOf(tray, chess->id) >= 2; });
    // One more object of an unpaired kind would fill the tray.
    if (paired == tray.end() && std::ssize(tray) >= BaseBufferManager::maxCount - 1) return;

    // A pair in the tray comes first, then the tray's first kind, then any free object's kind.
    // That leaves 1, 2 or 3 objects to light.
    const int kind = (paired != tray.end() ? *paired : tray.empty() ? free.front() : tray.front())->id;
    int missing = 3 - CountOf(tray, kind);
    for (const Ref<ChessItem>& chess : free) {
        if (chess->id == kind && missing-- > 0) chess->Touch(false, true);
    }
}

ChessItem* BaseBoardBuilder::CheckNearChess(Vec3 point) {
    // Two objects within 0.15 lead to a second look at 0.10. One found there is the answer; none
    // means that neither was clearly nearest, and the result is null.
    for (float radius = 0.15f; radius > 0; radius -= 0.05f) {
        const ChessList near = ObjectsNear(point, radius);
        if (near.size() <= 1) return near.empty() ? nullptr : near.front().Get();
    }
    return nullptr;
}

ChessItem* BaseBoardBuilder::CheckNearBuffChess(Vec3 point, ChessItem* pointChess) {
    if (!pointChess) return CheckNearChess(point);
    const ChessList& tray = Tray();
    if (tray.empty() || CountOf(tray, pointChess->id) > 0) return pointChess;

    for (float radius = 0.2f; radius > 0; radius -= 0.03f) {
        ChessList wanted = ObjectsNear(point, radius);
        // `pointChess` drops out here as well, since its kind is known not to be in the tray.
        std::erase_if(wanted, [&](const Ref<ChessItem>& chess) { return CountOf(tray, chess->id) == 0; });
        if (wanted.size() <= 1) return wanted.empty() ? pointChess : wanted.front().Get();
    }
    return pointChess;
}

}  // namespace orvandel
