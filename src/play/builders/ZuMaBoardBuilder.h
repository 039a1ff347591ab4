#pragma once

#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelModel.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {

/// The moving chain: objects enter a path without end and creep toward the jaws. Taking one out splits the chain, and
/// whatever is ahead of a gap slides back until it touches again. `allChess` runs from the jaws to the entrance.
class ZuMaBoardBuilder final : public BaseBoardBuilder {
public:
    /// A new record for one game.
    static SharedLevel LevelData();

    void CreatChess() override;
    void CheckWin() override;
    void RemoveChess(ChessItem& item) override;
    /// An object from the tray cannot regain its place, so one of its kind enters next.
    void ReturnChess(ChessItem& item) override;
    void LightOutlineTip() override {}

    /// The wind: blows the objects nearest to the jaws away.
    void FanRemove();
    /// Adds one more kind to the mix.
    void ImproveHardLevel();

private:
    using Path = std::vector<Vec3>;

    struct PoolNode {
        int id = 0;
        std::string prefabObj;
    };

    static constexpr float moveForward = 0.013f, eachDistance = 0.75f;
    /// How far above its line the chain moves.
    static constexpr float Y = 0.3f;
    static constexpr float lineSpeed = -0.5f;
    static constexpr Vec3 zumaScale{1.2f * 0.95f};

    void OnPhysicsStep() override;
    void OnDestroy() override;
    bool IsMoving() const;
    static void Finish();

    // The track and what enters it.
    void InitPaths();
    Path RandomPath();
    void ChangeLineRenderer() const;
    void AddChessToPool(int count);
    void CreatNewNode();
    ChessItem& CreatChess3();

    // The segments, in ZuMaChain.cpp.
    void LineMove();
    void ChessMove(ChessItem& chess, bool forward, float move);
    void FaceNextPoint(ChessItem& chess) const;
    void CheckConnect();
    float ChessDistance(const ChessItem& item1, const ChessItem& item2) const;
    void AddHead(ChessItem& item);
    static void Link(ChessItem& ahead, ChessItem& behind);
    /// The node that travels.
    static Node& Carrier(const ChessItem& chess);

    /// The front object of each segment, in the order of `allChess`.
    ChessList headList;
    /// The newest object on the path.
    Ref<ChessItem> endItem;
    /// A kind may stand here more than once, which makes it more likely.
    std::vector<PoolNode> nodePool;
    std::vector<PoolNode> returned;
    /// The candidates, as the chain travels them and as they are drawn.
    std::vector<Path> paths, uiPaths;
    Path path;
    ModelList objList;
    /// The place in `objList` of the next kind for the pool.
    int index = 0;
    int hardLevel = 8;
};

/// A full tray ends the chain game as won, and every second triple makes it harder.
class ZuMaBuffer final : public BaseBufferManager {
private:
    void OutBufferBox() override;
    Routine PlayCollectItemSound() override { co_return; }
    void Break(Vec3 pos, int id) override;

    int breakCount = 0;
};

}  // namespace orvandel
