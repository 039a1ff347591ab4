#include "play/session/GamePlay.h"

#include "play/field/GamePlane.h"
#include "play/field/Playground.h"
#include "play/screen/GamePlayUI.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {

// TODO(session): the bodies.
void GamePlay::OnCreate() {}
void GamePlay::Play() {}
void GamePlay::PlayZuma() {}
void GamePlay::Restart() {}
void GamePlay::Next() {}
void GamePlay::Close() {}
void GamePlay::AddChess(ChessItem&) {}
void GamePlay::AddChess(std::vector<Ref<ChessItem>>) {}
void GamePlay::CheckWin() {}
void GamePlay::OnGameOver(bool) {}
void GamePlay::GameResurgence() {}
void GamePlay::GameAddLeftTime() {}
int GamePlay::FailCoef() const { return 0; }
GameProgressManager::GameEventInfoData GamePlay::EventInfoData() const { return {}; }
void GamePlay::ShowMagent(bool) {}
void GamePlay::FinishLightHelp() {}
void GamePlay::CommonShakeObj(Node&) {}
void Playground::ShowTheme(bool) {}
Vec3 GamePlayUI::World2UI(const Node&, Vec3 pos) const { return pos; }
Node& GamePlayUI::FindOBJChangeUI() { return GetNode(); }
void GamePlayUI::DestoryFindOBJUI() {}
void GamePlayUI::GameSuccess() {}
bool BaseBufferManager::AutoTip() { return false; }
void BaseBufferManager::OnFrame() {}
void BaseBufferManager::OutBufferBox() {}
Routine BaseBufferManager::PlayCollectItemSound() { co_return; }
Routine BaseBufferManager::GameFailAnima(Callback<>) { co_return; }

}  // namespace orvandel
