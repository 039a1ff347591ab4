#pragma once

#include "core/data/StoredKeys.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {

/// One heap, to be cleared.
class NormalBoardBuilder final : public BaseBoardBuilder {
public:
    void CreatChess() override;

private:
    ChessList CreatLevelChess();
};

/// A heap that is mostly coins, and is won with the last of them.
class RewardCoinsBuilder final : public BaseBoardBuilder {
public:
    /// The preference that says whether the player has been told how a coin level works.
    static constexpr std::string_view kFirstCoinKey = StoredKeys::FirstCoin;

    /// The first coin level stays empty until its tip popup calls `CreatChessMethord`.
    void CreatChess() override;
    void CreatChessMethord();
    void CheckWin() override;

private:
    static ModelList PickEntries();

    ModelList entries;
    int coinsHash = 0;
};

/// A coin level cannot be lost: a full tray only ends it early.
class RewardCoinBuffer final : public BaseBufferManager {
private:
    void OutBufferBox() override;
    Routine PlayCollectItemSound() override { co_return; }
};

/// A heap into which waves of new kinds drop as the player thins it. A kind is a place in the level's pick list.
class KeepDropBoardBuilder final : public BaseBoardBuilder {
public:
    void CreatChess() override;

private:
    Routine CreatChessByProgress();
    void CreatOneWaveChess();
    /// A triple for each of the places from `first` on that the pick list has.
    ChessList AddKinds(int first, int count);

    ModelList chessList;
    /// The kinds of the first heap.
    int nowCreatCount = 0;
    /// The objects that lay on the board after the latest fill.
    int fullCreatCount = 0;
    /// The waves still to come.
    int wave = 0;
};

}  // namespace orvandel
