/*
 * Writes the board and the counters of the level in play to two files, and reads each back for the
 * same level. A pause of the application triggers the save, unless `ClearProgress` has just
 * dropped the board. Both readers go through one template, which treats a record of another level
 * like a missing one.
 */
#include "play/cache/GameProgressManager.h"

#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelModel.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

// `Record` needs a `levelID` and a description that `FromNrbf` can fill. A file about another
// level is left in place, not deleted.
template <class Record>
std::optional<Record> ReadForCurrentLevel(std::string_view file) {
    const std::optional<std::string> bytes = App::Files().Read(file);
    Record record;
    if (!bytes || !FromNrbf(*bytes, record)) return std::nullopt;
    if (record.levelID != GameManager::Instance().currentLevelID) return std::nullopt;
    return record;
}

/// The other variants have state beyond their objects, and the first level is a tutorial.
bool IsWorthSaving(const LevelModel& level) {
    // These variants get no board file, but `SaveGame` still writes their counters.
    const GameType type = level.Type();
    if (type == GameType::findObj || type == GameType::rewardCoin || type == GameType::zuma) return false;
    return GameManager::Instance().maxLevelID != 1;
}

}  // namespace

void GameProgressManager::SaveGame() {
    if (!GameManager::IsPlaying()) return;
    SaveGameInfo();
    SaveEventInfo();
    Log::Info("Save Game");
}

void GameProgressManager::ClearProgress() {
    App::Files().Delete(path);
    // Without the flag, the next pause during play could write the board that was just deleted.
    isClear = true;
}

std::optional<GameProgressManager::GameEventInfoData> GameProgressManager::GetEventCache() const {
    return ReadForCurrentLevel<GameEventInfoData>(eventPath);
}

std::optional<GameProgressManager::PreviousSessionData> GameProgressManager::GetCache() const {
    return ReadForCurrentLevel<PreviousSessionData>(path);
}

void GameProgressManager::OnPause(bool paused) {
    // The order of the tests matters: a resume leaves `isClear` as it is, and the first pause
    // after `ClearProgress` uses it up. The pause after that saves again.
    if (paused && !std::exchange(isClear, false)) SaveGame();
}

void GameProgressManager::SaveGameInfo() {
    const GamePlay& play = GamePlay::Instance();
    // Returning here leaves an earlier board file untouched; its `levelID` decides whether
    // `GetCache` accepts it.
    if (!IsWorthSaving(*play.LevelData())) return;

    PreviousSessionData board{.levelID = GameManager::Instance().currentLevelID,
                              .leftTime = play.Scene().gameTimer->leftTime,
                              .amount = play.LevelData()->amount};
    for (const ChessList* objects : {&play.BoardBuilder()->allChess, &play.BufferManager()->chessList}) {
        for (const Ref<ChessItem>& chess : *objects) {
            // Empty places in either list are skipped, so the saved list can be shorter than the
            // two together.
            if (chess) board.list.push_back(chess->ToCache());
        }
    }
    App::Files().Write(path, ToNrbf(board));
}

void GameProgressManager::SaveEventInfo() {
    App::Files().Write(eventPath, ToNrbf(GamePlay::Instance().EventInfoData()));
}

}  // namespace orvandel
