#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "engine/scene/Event.h"
#include "play/boosters/BoosterEffects.h"
#include "play/cache/GameProgressManager.h"
#include "play/catalogue/LevelModel.h"
#include "play/tutorial/LevelGuide.h"

namespace orvandel {

class BaseBoardBuilder;
class BaseBufferManager;
class ChessItem;
class GameManager;
class GamePlane;
class GamePlayUI;
class GamePropManager;
class GameTimerManager;
class LineRenderer;
class Playground;
enum class PropType;

/// What the level's scene is made of. Only the scene's template (`BuildLevelScene`) fills it; the rest of the game
/// reads it through `GamePlay::Scene`.
struct LevelSceneParts {
    Ref<GamePlane> gamePlane;
    Ref<GamePlayUI> gamePlayUI;
    Ref<GameTimerManager> gameTimer;
    Ref<GamePropManager> gameProp;
    Ref<Playground> playground;
    /// The roots of the board's objects and of the tray's slots.
    Ref<Node> boarderT, bufferT;
    Ref<Node> bufferObj;
    /// Keep the heap from under the booster buttons.
    Ref<Node> propAirWall1, propAirWall2;
    /// Holds the wind and the magnet, which end with their level.
    Ref<Node> effectsT;
    Ref<LineRenderer> zumaLine;
    Ref<Node> zumaHold, zumaJaggedL, zumaJaggedR;
    Template fanAnimaObj, magnetObj, BoomParticle;
};

/// The level session. It lives for the whole run and plays one level at a time: it attaches the variant's builder and
/// tray, hears of every tap and triple, and ends the level once.
class GamePlay final : public Singleton<GamePlay> {
public:
    static constexpr std::string_view LightHelpKey = StoredKeys::LightHelp;
    static constexpr std::string_view ResurgenceTimeKey = StoredKeys::ResurgenceTime;

    /// A win or a full tray, with whether the level was won. A time-up does not raise it.
    static inline StaticEvent<bool> OnGameOverAction;

    // Starting and leaving. The first two do nothing while a level is played.
    void Play();
    void PlayZuma();
    void Restart();
    void Next();
    void Close();

    // Playing.
    /// A tap; it cannot take an object that is on its way somewhere.
    void AddChess(ChessItem& chess);
    /// Moves those of the objects that are still on the board into the tray, at once.
    void AddChess(std::vector<Ref<ChessItem>> list);
    /// One more object of a new kind would fill the tray.
    bool IsMaxDifferentChess() const;
    /// A triple has gathered at `pos`.
    void Break(Vec3 pos, PropType propType);
    void CheckWin();
    void CheckChestPos();
    /// Starts the counts toward the idle hints again.
    void ResetAutoTipTime();

    // Ending. Only the first report of an end counts.
    void OnGameOver(bool success);
    void OnGameTimeOut();
    /// The continues after a full tray and after a time-up.
    void GameResurgence();
    void GameAddLeftTime();
    /// The percentage of the level's objects that are still on the board.
    int FailCoef() const;
    GameProgressManager::GameEventInfoData EventInfoData() const;

    // Boosters and props, which the booster effects carry out.
    /// False when no triple can be completed.
    bool AutoTip() { return boosters.AutoTip(); }
    void Freeze() { boosters.Freeze(); }
    void AddPlayTime(int seconds) { boosters.AddPlayTime(seconds); }
    /// The wind.
    bool ExplodTheItems() { return boosters.ExplodTheItems(); }
    /// The wind, after which the objects change places.
    void ChangePositionWithBoom() { boosters.ChangePositionWithBoom(); }
    /// `isBegin` tells the magnet that was chosen before the level from a prop's.
    void ShowMagent(bool isBegin) { boosters.ShowMagent(isBegin); }
    void DoBeforeMagent() { boosters.DoBeforeMagent(); }
    void DoAfterMagent() { boosters.DoAfterMagent(); }

    // Tutorials, which the level guide checks.
    void CheckHelpTip() { guide.CheckHelpTip(); }
    void CheckLightHelp() { guide.CheckLightHelp(); }
    void FinishLightHelp() { guide.FinishLightHelp(); }

    // Effects.
    /// The burst of a triple, timed to meet its gathering.
    Routine InsTheEffect(Vec3 pos);
    static void CommonShakeObj(Node& node);

    // Questions about the level being played.
    /// The last triple has gathered, so the clock can no longer end the level.
    bool WillPlayEnd() const { return willPlayEnd; }
    /// A magnet, chosen before the level or from a prop, has been used in it.
    bool IsUseMagnet() const { return isUseMagnet; }
    /// The level has just started and its magnet offer is about to open.
    bool IsOfferingMagnet() const { return magnetOffer.IsRunning(); }
    /// The theme-switch tutorial is showing.
    bool IsShowLightHelp() const { return isShowLightHelp; }
    int UseFreezeCount() const { return useFreezeCount; }
    /// From the level's start until its end or its close.
    bool IsPlaying() const { return isPlaying; }
    /// The player holds an object.
    bool IsTouching() const { return isTouching; }
    /// The tips given in this level, counted on from its last save.
    int UseTipCount() const { return useTipCount; }
    /// The triples matched since the level started.
    int SuccessfulEliminationCount() const { return successfulEliminationCount; }
    /// The level being played; null before the first.
    const SharedLevel& LevelData() const { return levelData; }
    /// Both are replaced at every start, and empty before the first.
    const Ref<BaseBoardBuilder>& BoardBuilder() const { return boardBuilder; }
    const Ref<BaseBufferManager>& BufferManager() const { return bufferManager; }
    /// Every object of the level's board has left it.
    bool IsBoardEmpty() const;
    /// Unless `Null`, every level is played as this variant.
    GameType FakeGameType() const { return fakeGameType; }
    /// What the level's scene is made of, which the scene's template sets.
    const LevelSceneParts& Scene() const { return scene; }

    // What the board and the chain tell the session.
    /// The player has taken hold of an object, or let go of it.
    void SetTouching(bool touching) { isTouching = touching; }
    /// Ends the level's play as its end does, without a word to the player; false when it had ended already.
    bool StopPlaying() { return std::exchange(isPlaying, false); }

private:
    void OnCreate() override;
    void Open(SharedLevel level);
    void GameStart();
    void ClearLevel();
    void SetUpBoard(GameType type);
    void SwitchBorder(GameType type);
    void SwitchBuffer(GameType type);
    void ChangeWall(GameType type);
    void ShowChainTrack(bool show);
    void SetupProgress();
    Routine OfferMagnet();
    void CheckEndCombo();
    void CheckBreakInterstitial();

    // In LevelEnding.cpp.
    Routine GameFail();
    void CountFailure(std::string_view eventName, std::string_view failType);
    void CheckEffectiveFailure();
    void UseLeft();
    void Continue();
    static void PassFaildCount(bool success);
    static void CheckResurgenceTimes();
    void EventThinkingDataBegin() const;
    void EventThinkingDataSuccess() const;
    void EventThinkingDataFail(std::string_view failType) const;

    friend void BuildLevelScene(Node& root, GameManager& hub);
    /// The seams through which tests set a level up as they need it.
    friend class GameDriver;
    LevelSceneParts scene;
    bool isPlaying = false;
    bool isTouching = false;
    int useTipCount = 0;
    int successfulEliminationCount = 0;
    SharedLevel levelData;
    Ref<BaseBoardBuilder> boardBuilder;
    Ref<BaseBufferManager> bufferManager;
    GameType fakeGameType = GameType::Null;

    // The session's own parts, which keep its state with it.
    friend class BoosterEffects;
    friend class LevelGuide;
    BoosterEffects boosters{*this};
    LevelGuide guide{*this};
    bool willPlayEnd = false;
    bool isUseMagnet = false;
    RoutineHandle magnetOffer;
    bool isShowLightHelp = false;
    int useFreezeCount = 0, failCount = 0;
    bool firstBreak = true;
};

}  // namespace orvandel
