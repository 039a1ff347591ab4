#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "core/ui/CountryFullNameTool.h"

namespace orvandel {

class ActivitySystemManager;
class Camera;
class CanvasGroup;
class GamePlay;
class HomeUI;
class PopUpManager;
struct CommonUpdateModel;

/// The hub between the home screen and the level screen. It holds the level counter and what the whole game reaches
/// through it, and finishes its own set-up when the loading panel says that loading is done.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr std::string_view kLevelKey = StoredKeys::LevelIndex;

    /// At once, and then every second of game time.
    static inline StaticEvent<> OnCountDownOne;
    /// After the level counter has moved on.
    static inline StaticEvent<> OnLevelPassed;
    /// After a level has started, restarted or followed another.
    static inline StaticEvent<> OnLevelStart;
    static PerRun<ActivitySystemManager> activityManager;

    static bool IsPlaying();
    /// The unlock progress, in percent, that winning that level earns.
    static int EachLevelUnlockChessProgress(int level);
    /// Applies the Japanese size rule (`ChangeTextTool`) to every text of the scene.
    static void ChangeAllTextFont();

    void GameMangerInit();
    void InitHome(HomeUI& ui);
    /// Raises the level counter to that of a restored player; never lowers it.
    void InitLevel(int maxLevel);

    /// From home into the next level.
    void GameStart();
    /// From home into the moving-chain game.
    void GamePlayZuma();
    void GameRestart();
    void GameNext();
    /// From a level back home.
    void GameBack();
    /// Records a won level.
    void GamePass();
    void JumpLevel(int level);

    void AskAndInvokeCheckNotificaiton();
    /// The place of a model, or of a copy of it, in `chessModels`; -1 for an unknown name.
    int GetPrefabIndex(std::string_view name) const;
    bool IsUnlockTeam() const { return maxLevelID > 5; }
    /// Sends the player's coins, boosters, stars and level to the server.
    void UpdateCurrentProp();

    std::string englishFont = "Rounded";
    std::string japaneseFont = "JapaneseRounded";
    /// Empty until the home page's first frame.
    Ref<HomeUI> homeUI;
    Ref<Node> homeLayoutUI;
    Ref<Node> gameUI;
    Ref<GamePlay> gamePlay;
    Ref<PopUpManager> popUpManager;
    /// Names in the `ModelLibrary`. Saved games count into `chessModels`, which is in the order of unlocking.
    std::vector<std::string> chessModels;
    std::vector<std::string> guideModels;
    std::string coinModel = "coin";
    Ref<Camera> playCamera;

    int firstUnlockCount = 199;
    /// The highest level reached, which is the next one to play.
    int maxLevelID = 1;
    /// The level being played or just finished.
    int currentLevelID = 0;
    /// What was last sent to the server.
    std::shared_ptr<CommonUpdateModel> gamePropMark;
    CountryFullNameTool countryTool;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    Routine CountDown();
    void SetMaxLevel(int level);
    void FadeToLevel();

    Ref<CanvasGroup> homeGroup;
    Ref<CanvasGroup> gameGroup;
    std::map<std::string, int, std::less<>> chessIndexMap;
    bool isAndroidFirst = true;
};

}  // namespace orvandel
