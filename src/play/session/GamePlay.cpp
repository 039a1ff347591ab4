/*
 * Runs a level from its start until it is restarted, left or followed by the next one. A start
 * takes the type from levelData, attaches that variant's builder and tray, sets walls, clock and
 * counters, and then lays out the objects. Taps move objects from the board to the tray, and a
 * gathered triple comes back through Break, which feeds the combo, the ads and the check for an
 * empty board. Two flags steer the rest: isPlaying says that the level is open, and willPlayEnd
 * that its last triple has gathered. Restart, Next and Close take the old board down through
 * ClearLevel.
 */
#include "play/session/GamePlay.h"

#include <algorithm>

#include "commerce/ads/AdManager.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/OwedReward.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Particles.h"
#include "home/spin/SpinController.h"
#include "play/builders/ZuMaBoardBuilder.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/chess/ChessItem.h"
#include "play/field/GamePlane.h"
#include "play/field/Playground.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GameTimerManager.h"
#include "play/session/Variants.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

// Compared with maxLevelID, not with the number of the level being played.
constexpr int kFirstMagnetLevel = 21;
/// Combo, stars and props begin here.
constexpr int kFirstComboLevel = 3;
// Both ends are included, so the outline hint runs while maxLevelID is 2 to 9.
constexpr int kFirstIdleHintLevel = 2, kLastIdleHintLevel = 9;
/// What the field gives up to the panel of a find-objects level.
constexpr float kTargetPanelRoom = 177;

// A value without a name is written as its number, so that a type the game does not know can still
// be logged.
std::string Describe(GameType type) {
    const int number = static_cast<int>(type);
    return number >= 0 && number < std::ssize(MemberNames(type)) ? std::string(NameOf(type)) : std::to_string(number);
}

// Copies these six fields and leaves the others at their defaults. An amount of 0 becomes 1,
// because CheckBreakInterstitial divides by it.
SharedLevel AsNormalLevel(const LevelModel& level) {
    return std::make_shared<LevelModel>(LevelModel{.level = level.level,
                                                   .time = level.time,
                                                   .amount = std::max(level.amount, 1),
                                                   .hard = level.hard,
                                                   .diff = level.diff,
                                                   .coef = level.coef});
}

}  // namespace

void GamePlay::OnCreate() {
    scene.gamePlane = GetNode().Get<GamePlane>();
    scene.gamePlane->onRefitted.Subscribe(*this, [this] {
        // A refit can come before the first level, when builder and tray are both null. Testing
        // the builder covers the tray too, since SetUpBoard attaches the two one after the other.
        if (!scene.gamePlayUI->IsShown() || !boardBuilder) return;
        scene.gamePlayUI->RefreshWalls();
        bufferManager->OrderList();
        CheckChestPos();
    });
}

void GamePlay::Play() { Open(LevelDataManager::CurrentModel()); }

void GamePlay::PlayZuma() { Open(ZuMaBoardBuilder::LevelData()); }

void GamePlay::Open(SharedLevel level) {
    if (isPlaying) return;
    scene.gamePlayUI->GetNode().SetActive(true);
    // Has to be in place before GameStart, which reads the type from it.
    levelData = std::move(level);
    GameStart();
    scene.gamePlayUI->Play();
}

// Plays the same levelData again, whereas Next fetches the current model.
void GamePlay::Restart() {
    if (!boardBuilder) return;
    // Both reports come before the clearing: the event's coefficient counts the objects still on
    // the board, and CheckEffectiveFailure reads the triple count that GameStart sets to 0.
    EventThinkingDataFail("give_up");
    CheckEffectiveFailure();
    GameProgressManager::Instance().ClearProgress();
    ClearLevel();
    GameStart();
}

void GamePlay::Next() {
    levelData = LevelDataManager::CurrentModel();
    GameProgressManager::Instance().ClearProgress();
    ClearLevel();
    GameStart();
}

void GamePlay::Close() {
    // Progress is kept just for a level that is still open. One that has ended, or whose last
    // triple has gathered, leaves nothing to resume. Saving has to come before ClearLevel, which
    // empties board and tray.
    if (isPlaying && !willPlayEnd)
        GameProgressManager::Instance().SaveGame();
    else
        GameProgressManager::Instance().ClearProgress();
    isPlaying = false;
    scene.gamePlayUI->Close();
    ClearLevel();
    scene.gamePlayUI->GetNode().SetActive(false);
    ShowChainTrack(false);
    GameManager::Instance().UpdateCurrentProp();
}

/// Ends the board and whatever is still under way on it: the magnet and its offer, the wind, the box-full screen.
void GamePlay::ClearLevel() {
    OwedReward::Continue.Cancel();
    StopAllRoutines();
    scene.effectsT->DestroyChildren();
    boosters.StopPush();
    // A level can be cleared in the middle of a touch. A flag left up would hold back the outline
    // hint's count in CountIdleSecond.
    isTouching = false;
    // GameFail whitens the tint too, but it may just have been stopped before it got there.
    scene.playground->SetTint(kWhite);
    if (!boardBuilder) return;
    // The box-full animation runs on the tray, and its callback starts GameFail here, so stopping
    // this object's own routines is not enough.
    bufferManager->StopAllRoutines();
    bufferManager->Clear();
    boardBuilder->Clear();
}

void GamePlay::GameStart() {
    SpinController::Instance().AddPlayCount();
    successfulEliminationCount = 0;
    const GameType type = levelData->Type();
    ExDebug::Debug("游戏模式是：" + Describe(type), ExDebug::kRed, Tags::Null);
    // The steps below dereference the variant, so a type without one ends the start here, before
    // the old builder and tray are replaced.
    if (!Variant::Of(type)) return Log::Error("游戏种类异常:" + Describe(type));

    isUseMagnet = false;
    // The offer waits in its own routine while the board is built. Its handle is kept because
    // IsOfferingMagnet asks whether it is still running.
    if (type == GameType::normal && GlobalConfig::GetGameConfig().magnet &&
        GameManager::Instance().maxLevelID >= kFirstMagnetLevel)
        magnetOffer = StartRoutine(OfferMagnet());
    // A variant that cannot be built falls back to a normal level with the same number and time.
    // The second SetUpBoard goes through all the steps again, so it replaces a builder or tray
    // that the first attempt left behind. An error from the second attempt is not caught here.
    try {
        SetUpBoard(type);
    } catch (const FatalError& error) {
        Log::Error(std::string("Playing a normal level instead: ") + error.what());
        levelData = AsNormalLevel(*levelData);
        SetUpBoard(GameType::normal);
    }
    scene.gamePlayUI->RefreshUI();
    After("CheckHelpTip", 0.5f, [this] { CheckHelpTip(); });
    After("CheckLightHelp", 0.5f, [this] { CheckLightHelp(); });
    After("CheckChestPos", 2, [this] { CheckChestPos(); });

    EventManager::TrackWithLevel("level_begin");
    BaseEventManager::TDAdd("total_play_times", 1);
    EventThinkingDataBegin();
    DoAfterMagent();
    GameManager::Instance().UpdateCurrentProp();
    ResetAutoTipTime();
}

// Builder and tray come first, since the later steps work on them, and the objects come last, when
// walls, flags and clock are ready.
void GamePlay::SetUpBoard(GameType type) {
    SwitchBorder(type);
    SwitchBuffer(type);
    ChangeWall(type);
    willPlayEnd = false;
    isPlaying = firstBreak = true;
    // Sets gameAllTime to 0, so it has to run before SetupProgress puts the saved seconds back.
    scene.gameTimer->RefreshUI(type);
    ShowChainTrack(type == GameType::zuma);
    if (type != GameType::zuma) SetupProgress();
    boardBuilder->CreatChess();
}

Routine GamePlay::OfferMagnet() {
    co_await RealSeconds(1);
    // The level may have ended during the wait.
    if (isPlaying) Popups().OpenChooseMagentPopup();
}

void GamePlay::SwitchBorder(GameType type) {
    // The old builder goes at once, so that the node does not carry two of them while the new one
    // is added.
    if (boardBuilder) boardBuilder->DestroyNow();
    boardBuilder = Variant::Of(type)->addBuilder(GetNode());
    boardBuilder->content = scene.boarderT;
}

void GamePlay::SwitchBuffer(GameType type) {
    if (bufferManager) bufferManager->DestroyNow();
    bufferManager = Variant::Of(type)->addTray(GetNode());
    bufferManager->content = scene.bufferT;
}

// Both choices also undo what another variant set: a level without a target panel gets the
// original top back, and one without the vertical wall the original walls.
void GamePlay::ChangeWall(GameType type) {
    if (type == GameType::findObj) {
        scene.gamePlane->RefreshTop(kTargetPanelRoom);
    } else {
        scene.gamePlayUI->DestoryFindOBJUI();
        scene.gamePlane->OriginTop();
    }
    if (type == GameType::premanent)
        scene.gamePlane->VerticalWall();
    else
        scene.gamePlane->OriginWall();
}

void GamePlay::ShowChainTrack(bool show) {
    scene.zumaLine->GetNode().SetActive(show);
    scene.zumaHold->SetActive(show);
}

// Reads back what EventInfoData hands out, or a default record when nothing is cached. A new
// counter that should survive leaving a level has to be added to both methods. The count of
// triples is not among them and starts at 0 each time.
void GamePlay::SetupProgress() {
    const auto saved =
        GameProgressManager::Instance().GetEventCache().value_or(GameProgressManager::GameEventInfoData{});
    scene.gameTimer->gameAllTime = saved.allTime;
    useTipCount = saved.useTipTimes;
    useFreezeCount = saved.useFreeTimes;
    failCount = saved.failTimes;
}

GameProgressManager::GameEventInfoData GamePlay::EventInfoData() const {
    return {.levelID = GameManager::Instance().currentLevelID,
            .allTime = scene.gameTimer->gameAllTime,
            .useFreeTimes = useFreezeCount,
            .useTipTimes = useTipCount,
            .failTimes = failCount};
}

void GamePlay::AddChess(ChessItem& chess) {
    if (chess.CanBeTaken()) AddChess(std::vector<Ref<ChessItem>>{chess});
}

void GamePlay::AddChess(std::vector<Ref<ChessItem>> list) {
    // An object may have left the board since the caller picked it. Without this check it would
    // enter the tray a second time.
    std::erase_if(list, [this](const Ref<ChessItem>& chess) {
        return !chess || !std::ranges::count(boardBuilder->allChess, chess);
    });
    // A coin level plays on while its full tray flashes.
    if (isPlaying && !list.empty() && std::ssize(bufferManager->chessList) < BaseBufferManager::maxCount) {
        // Objects leave allChess here, before their triple gathers, so the board already counts as
        // empty when Break asks after the last one.
        for (const Ref<ChessItem>& chess : list) boardBuilder->RemoveChess(*chess);
        bufferManager->AddChess(list);
        // Ends the pause that follows an ad: the clock runs again as soon as the player moves an
        // object.
        scene.gameTimer->TapChessAction();
        CheckHelpTip();
    }
    // Stands outside the block, so a tap that was refused draws the player's eye to a nearly full
    // tray as well.
    if (IsMaxDifferentChess()) scene.gamePlayUI->JumpTip();
}

// True with one slot free and no two objects alike. If maxCount were 7, six objects of six kinds
// would give true, and six of five kinds false.
bool GamePlay::IsMaxDifferentChess() const {
    constexpr size_t kAllButOne = BaseBufferManager::maxCount - 1;
    return bufferManager->chessList.size() == kAllButOne && bufferManager->CountKinds().size() == kAllButOne;
}

void GamePlay::Break(Vec3 pos, PropType propType) {
    ++successfulEliminationCount;
    if (GameManager::Instance().maxLevelID >= kFirstComboLevel) {
        // A triple can still gather after the level has ended; it shows its effect but no longer
        // raises the combo.
        if (isPlaying) scene.gameTimer->AddCombo();
        scene.gamePlayUI->BreakAnima(pos, propType);
    }
    // Lets the combo decay again after a freeze. The frozen seconds of the clock are not touched.
    scene.gameTimer->DisComboFreeze();
    CheckEndCombo();
    if (levelData->Type() != GameType::zuma) CheckBreakInterstitial();
}

bool GamePlay::IsBoardEmpty() const { return boardBuilder->allChess.empty(); }

void GamePlay::CheckEndCombo() {
    // Both copies are needed: the timer's stops its clock in IsHeld, while the session's is read
    // by OnGameTimeOut and Close.
    if (IsBoardEmpty()) willPlayEnd = scene.gameTimer->willPlayEnd = true;
}

/// An ad may interrupt a level, but neither its first triple nor a good combo.
void GamePlay::CheckBreakInterstitial() {
    // The first triple marks the ad time and asks for no ad.
    if (std::exchange(firstBreak, false)) return MaxBaseAdManager::MarkLastAdTime();
    // Break has already counted this triple. The rate starts at 1, so one triple makes it 2 and
    // may bring an ad; a second within the window makes it 3 and does not.
    if (scene.gameTimer->comboRate > 2) return;
    if (ABTestManger::IsInterstitialAdPlan4070()) {
        // The share of the level's triples still on the board. With an amount of 20 and 33 objects
        // left it is 33 / 3 / 20 = 0.55, which passes; 45 objects give 0.75, which does not.
        const float shareLeft = boardBuilder->allChess.size() / 3.0f / levelData->amount;
        if (!(shareLeft > 0.4f && shareLeft < 0.7f)) return;
    }
    AdManager::CheckShowInterstitialAd(InterstitialType::BreakChess);
}

void GamePlay::CheckWin() { boardBuilder->CheckWin(); }

void GamePlay::CheckChestPos() { boardBuilder->CheckOutPlane(); }

// Outside levels 2 to 9 the outline count is set to its limit, where CountIdleSecond leaves it
// alone. The fan count starts again on all levels. Needs a builder, so GameStart calls it after
// SetUpBoard.
void GamePlay::ResetAutoTipTime() {
    const int level = GameManager::Instance().maxLevelID;
    if (level >= kFirstIdleHintLevel && level <= kLastIdleHintLevel) {
        boardBuilder->ResetAllChess();
        scene.gameTimer->ResetAutoTipTime();
    } else {
        scene.gameTimer->DisableAutoTip();
    }
    scene.gameTimer->ResetFanTime();
}

Routine GamePlay::InsTheEffect(Vec3 pos) {
    co_await Seconds(0.18f);
    scene.gamePlayUI->ShowParticleSystem(scene.BoomParticle, pos);
}

void GamePlay::CommonShakeObj(Node& node) {
    // A shake that is still running would pull at the same scale. The new one ends at 1, so it
    // suits nodes whose resting scale is 1.
    Tween::KillAll(node);
    Tween::Scale(node, {1.1f, 1.15f, 1}, 0.2f).OnComplete(node, [&node] { Tween::Scale(node, 1, 0.1f); });
}

}  // namespace orvandel
