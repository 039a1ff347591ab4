#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace orvandel {

class ChessItem;

/// What must hold on every fully built board but the moving chain: each kind's objects on the board, in flight and in
/// the tray add up to whole triples, and none stays out of reach. Keep one for a launch, and ask it as often as you
/// like: an object may be out of reach for a moment, so that half of the rule needs two looks.
class BoardInvariant {
public:
    /// What is wrong, or an empty text.
    std::string Check();
    /// The count alone, which needs no memory.
    static std::string CheckTriples();

private:
    struct Stray {
        Ref<ChessItem> chess;
        double since;
    };

    std::vector<Stray> strays;
};

}  // namespace orvandel
