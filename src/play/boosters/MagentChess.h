#pragma once

#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace orvandel {

class ChessItem;

/// On the magnet, whose poles are its children "Left" and "Right": pulls up to three triples off the board.
class MagentChess final : public Component {
public:
    void MagentItem(Callback<> callback);

private:
    Routine Mangeing(std::vector<Ref<ChessItem>> taken, Callback<> callback);
    void Pull(ChessItem& chess);
};

}  // namespace orvandel
