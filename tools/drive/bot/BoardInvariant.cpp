/*
 * Looks for two faults on a running board: kinds that do not add up to triples, and objects that
 * stay out of reach too long. Both checks pass a board that BuiltLevel does not consider ready.
 * The count looks at one moment, while the reach rule carries its strays from one Check to the
 * next and so needs the same BoardInvariant each time.
 */
#include "drive/bot/BoardInvariant.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "play/builders/PremanentBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/field/FieldLayers.h"
#include "play/field/GamePlane.h"
#include "play/session/GamePlay.h"
#include "play/session/RayCast.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

/// Longer than any flight, rise or reshuffle, in seconds of game time.
constexpr double kLongestAbsence = 5;
constexpr float kLowestCentre = -0.1f;

/// Null while the rule does not hold: the layout is still being placed, or the magnet is taking triples one by one.
const GamePlay* BuiltLevel() {
    const GamePlay* play = GamePlay::Existing();
    if (!play || !play->IsPlaying() || play->LevelData()->Type() == GameType::zuma || !*RayCast::isCanClick)
        return nullptr;
    // A level without this builder has no placing to wait for and counts as built.
    const auto* layout = Scene::Find<PremanentBoardBuilder>();
    return layout && layout->IsPlacing() ? nullptr : play;
}

// The layer matters because presses on the board look for objects on kChess. An object exactly on
// a wall's position is already outside.
bool IsWithinReach(const ChessItem& chess, const GamePlane& plane) {
    const Node& node = chess.GetNode();
    const Vec3 at = node.Position();
    return chess.CanBeTaken() && node.layer == FieldLayer::kChess && node.Get<Collider>()->IsShown() &&
           at.y > kLowestCentre && at.x > plane.leftWall->Position().x && at.x < plane.rightWall->Position().x &&
           at.z > plane.bottomWall->Position().z && at.z < plane.topWall->Position().z;
}

}  // namespace

std::string BoardInvariant::CheckTriples() {
    const GamePlay* play = BuiltLevel();
    if (!play) return {};
    std::map<int, ChessList> kinds;
    // Board and tray are counted together: four on the board and two in the tray make six, which
    // is right, though neither part is a whole triple.
    for (const ChessList* list : {&play->BoardBuilder()->allChess, &play->BufferManager()->chessList}) {
        for (const Ref<ChessItem>& chess : *list) {
            if (!chess || !chess->IsShown()) return "an object that is gone is still listed";
            // Compares the objects themselves, not their kinds. Without this, two objects with one
            // of them listed twice would pass as a triple.
            if (std::ranges::count(kinds[chess->id], chess) > 0) return chess->ModelName() + " is listed twice";
            kinds[chess->id].push_back(chess);
        }
    }
    for (const auto& [kind, objects] : kinds) {
        if (objects.size() % 3 != 0) return fmt::format("{} of {} are left", objects.size(), objects[0]->ModelName());
    }
    return {};
}

std::string BoardInvariant::Check() {
    if (std::string fault = CheckTriples(); !fault.empty()) return fault;
    // Only objects that are still out of reach are put back below. One that has returned, or a
    // board that is not ready, therefore starts the clock afresh.
    const std::vector<Stray> before = std::exchange(strays, {});
    const GamePlay* play = BuiltLevel();
    if (!play) return {};

    for (const Ref<ChessItem>& chess : play->BoardBuilder()->allChess) {
        if (IsWithinReach(*chess, *play->Scene().gamePlane)) continue;
        const auto known = std::ranges::find(before, chess, &Stray::chess);
        // A known stray keeps its first time. One first seen at 10.0 still passes at 15.0 and is
        // reported at 15.1.
        strays.push_back({chess, known == before.end() ? Time::Now() : known->since});
        if (Time::Now() - strays.back().since <= kLongestAbsence) continue;
        const Vec3 at = chess->GetNode().Position();
        return fmt::format("{} stays out of reach at ({:.2f}, {:.2f}, {:.2f})", chess->ModelName(), at.x, at.y, at.z);
    }
    return {};
}

}  // namespace orvandel
