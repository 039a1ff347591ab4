/*
 * Moves the player between home and the level screen and keeps the level counter in step with the
 * preferences. Entering a level cross-fades the two layers, copies the counter into
 * currentLevelID, starts the session and then raises OnLevelStart. A win raises the counter first,
 * and the steps after it work with the new number. GameMangerInit must have run before any fade or
 * model lookup, since it fills the canvas groups and the index map.
 */
#include "core/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "commerce/analytics/EventManager.h"
#include "commerce/games/Leaderboard.h"
#include "commerce/notifications/LocalNotificationManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/net/AnswerBounds.h"
#include "core/net/ServedClaim.h"
#include "core/startup/OpenGamePanel.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/device/WallClock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "home/settings/LightController.h"
#include "play/session/GamePlay.h"
#include "social/activities/ActivitySystemManager.h"
#include "teams/inbox/InboxView.h"
#include "widgets/ChangeTextTool.h"

namespace orvandel {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kReportedLevel = 25;
/// Twice the highest level that a server may set: room above it, and still far from overflowing.
constexpr int kHighestLevel = static_cast<int>(2 * AnswerRanges::kLevels.high);

/// A layer on its way out takes no more touches, and a new fade replaces one that is still running.
Tween FadeLayer(CanvasGroup& layer, bool show) {
    Tween::KillAll(layer);
    layer.interactable = layer.blocksRaycasts = show;
    return Tween::Fade(layer, show ? 1 : 0, kFadeSeconds);
}

}  // namespace

PerRun<ActivitySystemManager> GameManager::activityManager;

void GameManager::OnCreate() {
    Time::SetTargetFrameRate(60);
    OpenGamePanel::OnAllInited->Subscribe(Bind<&GameManager::GameMangerInit>(*this));
    // A missing, zero or negative stored level becomes 1, and one above the limit is cut to it.
    maxLevelID = std::clamp(App::Prefs().GetInt(kLevelKey, 1), 1, kHighestLevel);
}

void GameManager::OnFirstFrame() {
    StartRoutine(CountDown());
    BaseEventManager::TDSet("current_gold_stock", CoinsManager::Instance().Coins());
    BaseEventManager::TDSet("final_login_time", App::Clock().Now().Format());
}

Routine GameManager::CountDown() {
    for (;;) {
        OnCountDownOne->Raise();
        co_await Seconds(1);
    }
}

void GameManager::GameMangerInit() {
    homeGroup = homeLayoutUI->GetOrAdd<CanvasGroup>();
    gameGroup = gameUI->GetOrAdd<CanvasGroup>();
    // A name that is listed twice keeps its first index, because try_emplace leaves an existing
    // entry alone.
    for (int i = 0; i < std::ssize(chessModels); ++i) chessIndexMap.try_emplace(chessModels[i], i);
    // A player still on level 1 skips the home screen if the configuration asks for it. This must
    // stay last, as GameStart fades the groups set above.
    if (maxLevelID == 1 && GlobalConfig::GetGameConfig().first_level1) GameStart();
}

void GameManager::InitHome(HomeUI& ui) {
    homeUI = ui;

    activityManager->Init();
}

void GameManager::InitLevel(int maxLevel) {
    // A restored level of 9 leaves a counter of 12 alone; one of 15 raises it, saves it and
    // redraws the level box if the home page is there.
    if (maxLevelID >= maxLevel) return;
    SetMaxLevel(maxLevel);
    if (homeUI) homeUI->RefreshLevelBox();
}

// Clamps and saves in one place, so the counter in memory and the stored one stay equal. Change
// maxLevelID through here.
void GameManager::SetMaxLevel(int level) {
    maxLevelID = std::clamp(level, 1, kHighestLevel);
    App::Prefs().SetInt(kLevelKey, maxLevelID);
}

bool GameManager::IsPlaying() {
    const Ref<GamePlay>& session = Instance().gamePlay;
    return session && session->IsPlaying();
}

void GameManager::FadeToLevel() {
    // Home is switched off only when its fade has ended, or it would vanish at once. The level
    // screen must be active before its own fade, so that the fade can be seen.
    FadeLayer(*homeGroup, false).OnComplete(*this, [this] { homeLayoutUI->SetActive(false); });
    gameUI->SetActive(true);
    FadeLayer(*gameGroup, true);
    currentLevelID = maxLevelID;
}

void GameManager::GameStart() {
    FadeToLevel();
    gamePlay->Play();

    LightController::Instance().ShowLight();
    OnLevelStart->Raise();
}

void GameManager::GamePlayZuma() {
    FadeToLevel();
    gamePlay->PlayZuma();
    OnLevelStart->Raise();
}

void GameManager::GameRestart() {
    currentLevelID = maxLevelID;
    gamePlay->Restart();
    OnLevelStart->Raise();
}

void GameManager::GameNext() {
    currentLevelID = maxLevelID;
    gamePlay->Next();
    OnLevelStart->Raise();
}

void GameManager::GameBack() {
    FadeLayer(*homeGroup, true);
    homeLayoutUI->SetActive(true);
    // The session closes right away, while home hears of the return only after the level screen
    // has faded out. homeUI may still be empty, since a first level can start before the home page
    // has reported itself.
    FadeLayer(*gameGroup, false).OnComplete(*this, [this] {
        if (homeUI) homeUI->OnGoHome();
    });

    gamePlay->Close();
}

void GameManager::GamePass() {
    // A won moving-chain game does not count as a level: no counter, no unlock progress and no
    // OnLevelPassed.
    if (gamePlay->LevelData() && gamePlay->LevelData()->Type() == GameType::zuma) return;
    // From here on maxLevelID is the next level, while currentLevelID still names the one just
    // won. Winning level 24 therefore reports 25 and sends the event for kReportedLevel.
    SetMaxLevel(maxLevelID + 1);
    // The progress toward new models is earned with the level, not with the screens that present it afterwards.
    GameUserData& player = GameUserData::Instance();
    if (player.data.unlockChess < std::ssize(chessModels)) player.AddUnlockChess();
    BaseEventManager::TDSet("level", maxLevelID);
    OnLevelPassed->Raise();
    Leaderboard::Instance().ReportScore(maxLevelID);
    if (maxLevelID == kReportedLevel) BaseEventManager::Track("al_level_25");
}

void GameManager::JumpLevel(int level) {
    // Unlike InitLevel, this can also lower the counter.
    SetMaxLevel(level);
    gamePlay->Restart();
}

void GameManager::AskAndInvokeCheckNotificaiton() {
    GetNode().Get<LocalNotificationManager>()->RegisterNotifications();
}

// Levels 3 to 6 add up to 4 * 25 = 100, and so do 7 to 10. Levels 11 to 16 give 6 * 17 = 102, just
// enough to pass 100. Any level outside 1 to 16 gives 10.
int GameManager::EachLevelUnlockChessProgress(int level) {
    if (level < 1 || level > 16) return 10;
    return level <= 2 ? 0 : level <= 10 ? 25 : 17;
}

int GameManager::GetPrefabIndex(std::string_view name) const {
    constexpr std::string_view kCopyMark = "(Clone)";
    std::string model(name);
    // Removes every mark, since a copy of a copy carries two: "coin(Clone)(Clone)" becomes "coin".
    // Each pass shortens the text, so the loop ends.
    for (size_t at; (at = model.find(kCopyMark)) != model.npos;) model.erase(at, kCopyMark.size());
    if (const auto found = chessIndexMap.find(model); found != chessIndexMap.end()) return found->second;
    Log::Warning("Prefab Index error:" + model);
    return -1;
}

void GameManager::ChangeAllTextFont() {
    if (App::CurrentLanguage() != Language::Japanese) return;
    for (Text* text : Scene::FindAll<Text>()) ChangeTextTool::Apply(*text);
}

void GameManager::UpdateCurrentProp() {
    // Makes a new object rather than changing the old one, so whoever still holds the previous
    // mark keeps its values.
    gamePropMark = std::make_shared<CommonUpdateModel>();
    gamePropMark->Init();
    GameUserData::Instance().UpdateUser(*gamePropMark);
}

void GameManager::OnPause(bool paused) {
    if (!paused) return;
    EventManager::ApplicationPause();
    // The last chance for a change that a full disk has refused; otherwise this writes nothing.
    if (homeLayoutUI) GameUserData::Instance().SaveToLocal();
}

void GameManager::OnFocus(bool focused) {
    if (!focused) return;
    EventManager::MarkLaunchEvent();
    // The first gain of focus only marks the launch and clears the flag; the refreshes below run
    // from the second one on.
    if (std::exchange(isAndroidFirst, false)) return;
    ServedClaim::SendLeftAgain();
    activityManager->RefreshActivity();

    if (auto* inbox = Scene::Find<InboxView>()) inbox->WeakRefresh();
}

}  // namespace orvandel
