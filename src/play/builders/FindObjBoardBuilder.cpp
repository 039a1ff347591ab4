/*
 * Runs the level in which certain kinds must be found before the rest is collected automatically.
 * CreatChess ties the tray's buffer to this builder, fills the board and then hands the targets to
 * the panel. The buffer strikes a kind off `targetItemIndexs` when its triple breaks. CheckWin
 * sees that list run empty and starts the collection, which goes on until `allChess` is empty too.
 */
#include "play/builders/FindObjBoardBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/util/ExDebug.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "play/chess/ChessItem.h"
#include "play/screen/FindObjUI.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr std::array kGuideIndexes{5, 5, 3, 3, 5, 3, 4, 4, 4};
// Serves both as the place in `guideModels` and as the object's id, so the id reported by a broken
// triple matches the entry in the target list.
constexpr int kGuideTarget = 4;

constexpr float kCollectionDelay = 1.5f;
/// The seconds between two triples of the collection, which quickens as it goes.
constexpr float kSlowestPace = 0.5f, kFastestPace = 0.1f, kQuickening = 0.95f;

}  // namespace

void FindObjBoardBuilder::CreatChess() {
    findObjBuffer = Scene::Find<FindObjBuffer>();
    // Without this link OnTargetCheckBreak returns at once, and no target would be struck off.
    findObjBuffer->findObjBuilder = this;
    if (Level().targets == 1) {
        CreatGuide();
    } else {
        ResetTheContent();
        CreatCommon();
    }
    // Comes last because the panel takes the two target lists that either branch has just filled.
    ChangeTheGameUI();
}

void FindObjBoardBuilder::CreatGuide() {
    const ModelList& models = GameManager::Instance().guideModels;
    if (std::ssize(models) <= std::ranges::max(kGuideIndexes))
        throw FatalError("没有在主场景里加上新手引导的物品！！！");

    targetItemIndexs = {kGuideTarget};
    needSelectObj = {models[kGuideTarget]};
    const float middle = GetNode().Position().x;
    for (int k = 0; k < std::ssize(kGuideIndexes); ++k) {
        const int guide = kGuideIndexes[k];
        AddObject(models[guide], guide).SetPos({middle + 1 - k % 3, 1.5f, 1 - k / 3});
    }
}

void FindObjBoardBuilder::CreatCommon() {
    ModelList list = ModelPicking::PickEnableChess(ModelPicking::Purpose::FindObj);
    const int available = static_cast<int>(list.size());
    const int targets = Level().targets;
    if (targets < 0 || targets > std::min(FindObjUI::kMostSlots, available))
        throw FatalError(fmt::format("a level cannot have {} targets", targets));
    ExDebug::Debug(fmt::format("list数量为：{}", targetItemIndexs.size()), Tags::FindObj);

    // Keeps a multiple of three kinds, within the limits: an amount of 32 with 4 targets and 50
    // models gives 30 kinds, or 90 objects. The check above ensures that the lower limit does not
    // exceed the upper one, as std::clamp requires.
    list.resize(std::clamp(Level().Amount() / 3 * 3, targets, available));
    needSelectObj.assign(list.begin(), list.begin() + targets);
    for (const std::string& model : needSelectObj) {
        Log::Info("aaaa" + model);
        targetItemIndexs.push_back(KindOf(model));
    }
    Scatter(AddTriples(list));
    // Tips and hints work from the front, so with the targets last they give none of them away.
    std::ranges::reverse(allChess);
}

void FindObjBoardBuilder::ChangeTheGameUI() const {
    Node& panel = GamePlay::Instance().Scene().gamePlayUI->FindOBJChangeUI();
    panel.GetInChildren<FindObjUI>()->InitUI(targetItemIndexs, needSelectObj);
}

void FindObjBoardBuilder::CheckWin() {
    if (allChess.empty()) {
        StartRoutine(Victory());
        return;
    }
    // The flag is set only once no target is left, and its old value keeps a later call from
    // starting a second collection.
    if (targetItemIndexs.empty() && !std::exchange(autoFinish, true)) StartRoutine(OnNeedAllSelect());
    CheckOutPlane();
}

Routine FindObjBoardBuilder::OnNeedAllSelect() {
    co_await Seconds(kCollectionDelay);
    isFindAllObj = true;
    // The wait shrinks from 0.5 to 0.475, then about 0.451, and stops at 0.1. While the game is
    // not playing, the loop goes on waiting without collecting.
    for (float pace = kSlowestPace; !allChess.empty(); pace = std::max(pace * kQuickening, kFastestPace)) {
        if (GamePlay::Instance().IsPlaying()) findObjBuffer->AutoTip();
        co_await Seconds(pace);
    }
}

Routine FindObjBoardBuilder::Victory() {
    co_await RealSeconds(0.5f);
    GamePlay::Instance().OnGameOver(true);
    co_await RealSeconds(1.7f);
    GamePlay::Instance().Scene().gamePlayUI->DestoryFindOBJUI();
}

void FindObjBuffer::OnTargetCheckBreak(Vec3 pos, int id) const {
    // std::erase reports how many entries went. Zero means the kind is no target or was already
    // found, so the panel animates once for a target.
    if (!findObjBuilder || std::erase(findObjBuilder->targetItemIndexs, id) == 0) return;
    if (auto* findObjUI = Scene::Find<FindObjUI>()) findObjUI->BreakAnim(pos, id);
}

}  // namespace orvandel
