#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace orvandel {

class ChessItem;

struct SeenObject {
    Ref<ChessItem> chess;
    int kind = 0;
    /// A whole pixel at which a press picks the object when it is reachable, and else its centre.
    Vec2 pixel{0};
    bool reachable = false;
};

/// The running level as a finger finds it. Nothing here changes the game.
namespace BoardView {

/// Every object on the board, in the builder's order. Rays are cast `raySpacing` canvas units apart, so an object of
/// which less than that shows may count as out of reach.
std::vector<SeenObject> Look(float raySpacing);
/// What a ray through that pixel meets first; null for the bare floor.
const ChessItem* ObjectAt(Vec2 pixel);
/// What lies over the object where it is least covered, from the top down.
std::vector<ChessItem*> Cover(const ChessItem& chess);
/// From the left.
std::vector<int> TrayKinds();
/// Whether a press at that pixel gets through to the board.
bool IsOpenAt(Vec2 pixel);

}  // namespace BoardView
}  // namespace orvandel
