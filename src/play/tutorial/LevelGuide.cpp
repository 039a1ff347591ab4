/*
 * Points the player to the next useful object and runs the light lesson. CheckHelpTip reads the
 * board and the tray afresh on each call and keeps no state, so it can be repeated after any
 * change. The light lesson spans two calls: CheckLightHelp opens it and FinishLightHelp closes it
 * and stores that it is done.
 */
#include "play/tutorial/LevelGuide.h"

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

void LevelGuide::CheckHelpTip() {
    // The delayed check may come after its level was left.
    if (!play.Scene().gamePlayUI->IsShown()) return;
    if (GameManager::Instance().maxLevelID == 1 && play.LevelData()->Type() != GameType::zuma) GuideFirstLevel();
    if (play.LevelData()->targets != 1) return;
    if (play.BoardBuilder()->allChess.size() >= kGuidedObjects)
        play.Scene().gamePlayUI->HelpHandAnima(play.BoardBuilder()->allChess.back()->GetNode().Position());
    else
        play.Scene().gamePlayUI->DisHelpHandAnima();
}

void LevelGuide::GuideFirstLevel() {
    play.Scene().gamePlayUI->ShowHelpTip1();
    const auto& board = play.BoardBuilder()->allChess;
    std::set<int> kindsLeft;
    for (const Ref<ChessItem>& chess : board) kindsLeft.insert(chess->id);
    // With fewer than three kinds left the hand gives way to the second tip, which closes once the
    // board is empty. The return also guards the use of board.front() below.
    if (kindsLeft.size() < 3) {
        play.Scene().gamePlayUI->DisHelpHandAnima();
        play.Scene().gamePlayUI->ShowHelpTip2();
        if (board.empty()) play.Scene().gamePlayUI->CloseHelpTip();
        return;
    }

    BaseBufferManager::KindCount chosen{.id = board.front()->id, .count = 0, .isProp = false};
    // Starts from the first object on the board at count 0, so an empty tray still gives a choice.
    // Since equal counts replace it, the rightmost of the fullest kinds wins: A with 1 and B with
    // 1 gives B, A with 2 and B with 1 gives A.
    for (const auto& kind : play.BufferManager()->CountKinds())
        if (kind.count >= chosen.count) chosen = kind;
    const auto next = std::ranges::find(board, chosen.id, [](const Ref<ChessItem>& chess) { return chess->id; });
    // The chosen kind may have no object left on the board, and then the hand is left as it was.
    if (next != board.end()) play.Scene().gamePlayUI->HelpHandAnima((*next)->GetNode().Position());
}

void LevelGuide::CheckLightHelp() {
    if (App::Prefs().GetInt(GamePlay::LightHelpKey) > 0 ||
        GameManager::Instance().currentLevelID < kFirstThemeHelpLevel || !GlobalConfig::GetGameConfig().show_light)
        return;
    play.isShowLightHelp = true;
    play.Scene().gamePlayUI->LightHelp();
}

void LevelGuide::FinishLightHelp() {
    play.isShowLightHelp = false;
    play.Scene().gamePlayUI->FinishLightHelp();
    // Stored only on finishing, so a lesson that was broken off can open again.
    App::Prefs().SetInt(GamePlay::LightHelpKey, 1);
}

}  // namespace orvandel
