// How the level session ends a level, continues it, and reports both.

#include <fmt/format.h>

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/OwedReward.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "core/util/TimeInfo.h"
#include "engine/app/App.h"
#include "home/lives/LifeManager.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "play/field/Playground.h"
#include "play/screen/GamePlayUI.h"
#include "play/screen/HelpBubble.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

constexpr std::string_view kStreakKey = StoredKeys::PassFailCount;
// Compared with maxLevelID, so replaying an early level costs a life too once the player has come
// this far.
constexpr int kFirstLevelWithLives = 11;
constexpr int kContinueSeconds = 300;
/// A player who has come this far has really tried.
constexpr int kEarnestTriples = GameConfigKey::successfulEliminationCount;
constexpr float kEarnestSeconds = GameConfigKey::defeatUsedTimeLimit;

}  // namespace

void GamePlay::OnGameOver(bool success) {
    // Whichever end comes first takes the flag down, and later reports stop here. Continue raises
    // it again, so a continued level can end a second time.
    if (!std::exchange(isPlaying, false)) return;
    // Groups the writes below, such as the streak's, until the method returns.
    const Preferences::Batch together(App::Prefs());
    // The copy that a damaged store falls back to keeps up with each level.
    App::Prefs().WhenStored([] { App::Prefs().KeepCopy(); });
    // A continue bought for this level has served it.
    OwedReward::Continue.Cancel();
    // Stored before the event is raised, so listeners find the streak with this level counted.
    PassFaildCount(success);
    OnGameOverAction->Raise(success);
    if (success) {
        // The level counter moves on together with the reward that the level has earned.
        const TimeInfo timeInfo(levelData->time, scene.gameTimer->gameAllTime);
        // Both reports go out before GamePass moves the level counter on, so they carry the level
        // that was won.
        EventManager::TrackWithLevel("level_success");
        EventThinkingDataSuccess();
        GameManager::Instance().GamePass();
        scene.gamePlayUI->GameSuccess();
        // Comes after EventThinkingDataSuccess, which reads the defeat count from the same tool.
        DynamicDiffcultyTool::Instance().ReportSucceed(timeInfo);
    } else {
        // The tray plays its animation first, and its callback then starts GameFail on the
        // session. The failure is counted there, so a level cleared during the animation does not
        // count it.
        bufferManager->StartRoutine(bufferManager->GameFailAnima({*this, [this] { StartRoutine(GameFail()); }}));
    }
    if (GameManager::Instance().currentLevelID == 1) EventManager::EventHelpEnd(HelpStep::kSecondTip);
    scene.gamePlayUI->CloseHelpBubble();
    // A level is a good moment to keep the log of "prefs.db" small.
    App::Prefs().Checkpoint();
}

/// Wins in a row count up from 1, losses down from -1.
void GamePlay::PassFaildCount(bool success) {
    // The clamp makes a change of luck start afresh. After three wins the value is 3; a loss gives
    // min(3, 0) - 1 = -1, another -2, and a win then max(-2, 0) + 1 = 1.
    const int streak = App::Prefs().GetInt(kStreakKey);
    App::Prefs().SetInt(kStreakKey, success ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1);
}

Routine GamePlay::GameFail() {
    co_await Seconds(0.1f);
    scene.playground->SetTint(kWhite);
    // Has to run before CountFailure, whose event reports the defeat count that this may change.
    CheckEffectiveFailure();
    scene.gameTimer->ResetComboUI();
    AudioManager::Instance().PlaySound("levelFail");
    Popups().ShowLevelBoxOut();
    CountFailure("level_fail_box_full", "box_full");
}

void GamePlay::OnGameTimeOut() {
    if (levelData->Type() == GameType::zuma) return;
    // Running out of time is how a coin level is won. OnGameOver makes its own check of isPlaying.
    if (levelData->Type() == GameType::rewardCoin) return OnGameOver(true);
    // With the last triple gathered the level is as good as won, so the clock must not turn it
    // into a loss.
    if (!isPlaying || willPlayEnd) return;
    isPlaying = false;
    OwedReward::Continue.Cancel();
    AudioManager::Instance().PlaySound("levelFail");
    scene.gameTimer->ResetComboUI();
    Popups().ShowLevelTimeOut();
    CountFailure("level_fail_time_up", "time_up");
}

void GamePlay::CountFailure(std::string_view eventName, std::string_view failType) {
    BaseEventManager::Track(eventName, {{"level", GameManager::Instance().currentLevelID}, {"coef", FailCoef()}});
    // True for the level's first failure only. The count is part of the saved progress, so leaving
    // and resuming does not make a later failure the first.
    if (failCount++ == 0) EventManager::TrackWithLevel("level_first_fail");
    // The life goes before the event below, so heart_count shows what is left after this failure.
    UseLeft();
    EventThinkingDataFail(failType);
}

void GamePlay::CheckEffectiveFailure() {
    ExDebug::Debug(fmt::format("判定一次失败：当前消除次数为{}当前的时间为：{}", successfulEliminationCount,
                               scene.gameTimer->gameAllTime),
                   Tags::DynamicDiffculty);
    // Either limit is enough. A try that was given up early, with few triples and little time, is
    // not reported as a defeat.
    if (successfulEliminationCount >= kEarnestTriples || scene.gameTimer->gameAllTime >= kEarnestSeconds)
        DynamicDiffcultyTool::Instance().ReportDefeat();
}

void GamePlay::UseLeft() {
    // Lives are spent from maxLevelID 11 on, and only while the configuration has them switched
    // on.
    if (GameManager::Instance().maxLevelID < kFirstLevelWithLives || !GlobalConfig::GetGameConfig().left) return;
    LifeManager::Instance().UseLife();
}

void GamePlay::GameResurgence() {
    bufferManager->ResetAllChess();
    Continue();
}

void GamePlay::GameAddLeftTime() {
    scene.gameTimer->AddPlayTime(kContinueSeconds);
    Continue();
    // The clock may have run out while the last triple was still in the air.
    if (willPlayEnd) CheckWin();
}

void GamePlay::Continue() {
    // Opens the level again for taps, the clock and a new end. Counters such as failCount keep
    // their values.
    isPlaying = true;
    boardBuilder->ResetAllChess();
    CheckResurgenceTimes();
}

void GamePlay::CheckResurgenceTimes() {
    // The stored number is that of the coming continue and starts at 1. The third continue reads 3
    // and sends the event; later ones read 4 and more and do not.
    const int number = App::Prefs().GetInt(ResurgenceTimeKey, 1);
    App::Prefs().SetInt(ResurgenceTimeKey, number + 1);
    if (number == 3) BaseEventManager::Track("al_continue_3");
}

int GamePlay::FailCoef() const {
    if (!boardBuilder || levelData->amount == 0) return 0;
    // Multiplied by 100 before the whole-number division, which would otherwise give 0 for a board
    // partly played. With an amount of 20 and 30 objects left it is 3000 / 60 = 50. Objects in the
    // tray no longer count.
    return static_cast<int>(boardBuilder->allChess.size()) * 100 / (levelData->amount * 3);
}

void GamePlay::EventThinkingDataBegin() const {
    BaseEventManager::TrackThinkingData("level_begin", EventManager::LevelInfoDic());
}

void GamePlay::EventThinkingDataSuccess() const {
    Value info = EventManager::LevelInfoDic();
    info["running_time"] = scene.gameTimer->gameAllTime;
    info["use_tips_number"] = useTipCount;
    info["use_freeze_number"] = useFreezeCount;
    info["star_number"] = scene.gamePlayUI->starCount;
    // The defeats known to the difficulty tool, not the session's own failCount.
    info["fail_count"] = DynamicDiffcultyTool::Instance().levelMessage.defeatCount;
    info["use_magnet"] = isUseMagnet;
    info["count"] = scene.gamePlayUI->averageFrame;
    BaseEventManager::TrackThinkingData("level_success", info);
}

// The reason is "box_full", "time_up" or "give_up". FailCoef counts the objects on the board, so
// this has to be sent before ClearLevel.
void GamePlay::EventThinkingDataFail(std::string_view failType) const {
    Value info = EventManager::LevelInfoDic();
    info["fail_type"] = failType;
    info["fail_count"] = DynamicDiffcultyTool::Instance().levelMessage.defeatCount;
    info["heart_count"] = LifeManager::Instance().lifeCount;
    info["use_magnet"] = isUseMagnet;
    info["coef"] = FailCoef();
    info["count"] = scene.gamePlayUI->averageFrame;
    BaseEventManager::TrackThinkingData("level_fail", info);
}

}  // namespace orvandel
