#pragma once

#include "play/builders/BaseBoardBuilder.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {

class FindObjBuffer;

/// A heap in which a few kinds are to be found. Once they are, the rest collects itself.
class FindObjBoardBuilder final : public BaseBoardBuilder {
public:
    void CreatChess() override;
    void CheckWin() override;

    /// The kinds that are still to be found, in the order of the panel.
    std::vector<int> targetItemIndexs;
    /// The board is collecting itself, and the clock stands still.
    bool isFindAllObj = false;

private:
    /// The tutorial's three rows of three, with the target in the nearest.
    void CreatGuide() override;
    void CreatCommon();
    void ChangeTheGameUI() const;
    Routine OnNeedAllSelect();
    Routine Victory();

    /// The models of all targets, found or not.
    ModelList needSelectObj;
    Ref<FindObjBuffer> findObjBuffer;
    bool autoFinish = false;
};

/// Tells the panel of each triple that is a target.
class FindObjBuffer final : public BaseBufferManager {
public:
    Ref<FindObjBoardBuilder> findObjBuilder;

private:
    Routine PlayCollectItemSound() override { co_return; }
    void Break(Vec3 pos, int id) override { OnTargetCheckBreak(pos, id); }
    void OnTargetCheckBreak(Vec3 pos, int id) const;
};

}  // namespace orvandel
