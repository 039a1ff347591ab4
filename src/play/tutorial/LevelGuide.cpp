// The level session's side of the tutorials: which of them is due, and where the hand points.

#include <algorithm>
#include <set>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "engine/app/App.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

constexpr int kFirstThemeHelpLevel = 17;
/// The find-objects guide points for as long as the board holds this many.
constexpr size_t kGuidedObjects = 7;

}  // namespace

void GamePlay::CheckHelpTip() {
    // The delayed check may come after its level was left.
    if (!gamePlayUI->IsShown()) return;
    if (GameManager::Instance().maxLevelID == 1 && levelData->Type() != GameType::zuma) GuideFirstLevel();
    if (levelData->targets != 1) return;
    if (boardBuilder->allChess.size() >= kGuidedObjects)
        gamePlayUI->HelpHandAnima(boardBuilder->allChess.back()->GetNode().Position());
    else
        gamePlayUI->DisHelpHandAnima();
}

void GamePlay::GuideFirstLevel() {
    gamePlayUI->ShowHelpTip1();
    const auto& board = boardBuilder->allChess;
    std::set<int> kindsLeft;
    for (const Ref<ChessItem>& chess : board) kindsLeft.insert(chess->id);
    if (kindsLeft.size() < 3) {
        gamePlayUI->DisHelpHandAnima();
        gamePlayUI->ShowHelpTip2();
        if (board.empty()) gamePlayUI->CloseHelpTip();
        return;
    }

    BaseBufferManager::KindCount chosen{.id = board.front()->id, .count = 0, .isProp = false};
    for (const auto& kind : bufferManager->CountKinds())
        if (kind.count >= chosen.count) chosen = kind;
    const auto next = std::ranges::find(board, chosen.id, [](const Ref<ChessItem>& chess) { return chess->id; });
    if (next != board.end()) gamePlayUI->HelpHandAnima((*next)->GetNode().Position());
}

void GamePlay::CheckLightHelp() {
    if (App::Prefs().GetInt(LightHelpKey) > 0 || GameManager::Instance().currentLevelID < kFirstThemeHelpLevel ||
        !GlobalConfig::GetGameConfig().show_light)
        return;
    isShowLightHelp = true;
    gamePlayUI->LightHelp();
}

void GamePlay::FinishLightHelp() {
    isShowLightHelp = false;
    gamePlayUI->FinishLightHelp();
    App::Prefs().SetInt(LightHelpKey, 1);
}

}  // namespace orvandel
