#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "play/field/TrayPitch.h"

namespace orvandel {

class ChessItem;

/// The tray: seven slots in which objects stand beside their kind until three of them gather and burst.
class BaseBufferManager : public Component {
public:
    static constexpr int maxCount = 7;
    /// The distance from one slot to the next.
    static constexpr float chessW = kTrayPitch;

    /// Takes objects that have already left the board. Only after the last of them can the tray be found full.
    void AddChess(const std::vector<Ref<ChessItem>>& list);
    /// Sends the objects that complete a triple on their way; false when the board has none.
    bool AutoTip();
    /// Gives the rightmost object back to the board; false when the tray is empty.
    bool RecallOneChess();
    /// Gives every object back to the board.
    void ResetAllChess();
    /// Forgets the objects and leaves them as they are.
    void Clear();
    /// Sends every object to the slot of its index.
    void OrderList();
    /// Flashes the full tray, then calls `action`.
    Routine GameFailAnima(Callback<> action);

    /// The kinds in the tray, from the left.
    struct KindCount {
        int id, count;
        bool isProp;
    };
    std::vector<KindCount> CountKinds() const;

    /// The place of the first slot.
    Ref<Node> content;
    /// From left to right. A triple that is gathering has already left it.
    std::vector<Ref<ChessItem>> chessList;

protected:
    /// The tray is full.
    virtual void OutBufferBox();
    /// The sounds after a triple.
    virtual Routine PlayCollectItemSound();
    /// A triple of kind `id` has gathered at `pos`; the level session hears of it next.
    virtual void Break(Vec3 /*pos*/, int /*id*/) {}

private:
    static constexpr float leftEdge = 0;
    static constexpr float m_RotateSpeed = 55;

    void OnFrame() override;
    void InOrBreak(ChessItem& chess);
    int SameChessCount(const ChessItem& chess) const;
    int SlotAfterKind(const ChessItem& chess) const;
    void ChessMoveToIndex(ChessItem& chess, int index, Callback<> callback = {});
    void ChessToSameChessNext(ChessItem& chess);
    void ChessBreakNow(ChessItem& chess);
    void ChessToPosAndBreak(ChessItem& chess, int index, std::vector<Ref<ChessItem>> triple);
    void DoBreak(std::vector<Ref<ChessItem>> triple);
    static Vec3 GetMiddlePos(const std::vector<Ref<ChessItem>>& list);
    void BreakChessAnima(ChessItem& chess, Vec3 target, bool reports);
    void BreakCallBack(Vec3 pos, const ChessItem& chess);
    void BreakFinishCallBack();
    void GiveBack(ChessItem& chess);

    /// What turns: the objects in the slots and the triples that are gathering.
    std::vector<Ref<ChessItem>> rotateTemp;
};

class NormalBuffer final : public BaseBufferManager {};
class KeepDropBuffer final : public BaseBufferManager {};
class PremanentBuffer final : public BaseBufferManager {};

}  // namespace orvandel
