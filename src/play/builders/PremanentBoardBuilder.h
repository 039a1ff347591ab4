#pragma once

#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelContent.h"

namespace orvandel {

/// Stands objects on the cells of a hand-made layout, layer upon layer. A kind is a place in the list of its models.
class PremanentBoardBuilder final : public BaseBoardBuilder {
public:
    void CreatChess() override;
    /// Cells are still being filled.
    bool IsPlacing() const { return placing.IsRunning(); }

    /// Drops the first cells until whole triples are left.
    static GamePlayData& Fix3Multiple(GamePlayData& layout);
    /// Snaps every cell to the grid, and orders each layer's cells.
    static GamePlayData& ReSort(GamePlayData& layout);
    /// The nearest multiple of 50; of two, the one nearer to zero.
    static int Fix50(int value);
    /// The rows of 100 units that the layout spans; 0 without cells.
    static int GetMaxH(const GamePlayData& layout);

private:
    Routine CreatEachChess(GamePlayData layout, ModelList models);

    RoutineHandle placing;
};

}  // namespace orvandel
