#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "play/screen/LevelTutorials.h"

namespace orvandel {

class Button;
class Camera;
class HelpBubble;
class Image;
class ParticleSystem;
class PropBtnList;
class Text;
enum class PropType;

/// The fireworks of a won level: every particle system below its node.
class PlayParticle final : public Component {
public:
    void PlayParticleSystem();
    void StopParticleSystem();

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> pars;
};

/// The level screen: title, star counter and booster row, the stars' flights, the way out of a won level, and the
/// tutorials' hand and bubble.
class GamePlayUI final : public Component {
public:
    /// The seconds that were left when the last level was won.
    static inline PerRun<int> leaveTime;

    void Play();
    void Close();
    /// Resets the screen for a level whose board has just been built.
    void RefreshUI();
    /// Chooses the booster row.
    void RefreshProp();
    /// Puts the air walls under the booster buttons, or out of the way on a level that needs the whole field.
    void RefreshWalls();
    void PressPause();
    void PressLight();

    /// The point of `rect`'s own space at which the board position `pos` is seen; zero when it is not in view.
    Vec3 World2UI(const Node& rect, Vec3 pos) const;
    /// Plays a copy of `effect` over the board position `pos`.
    void ShowParticleSystem(const Template& effect, Vec3 pos);
    /// Replaces the find-objects panel, and gives the new one to be filled.
    Node& FindOBJChangeUI();
    void DestoryFindOBJUI();

    // Stars and the win, in LevelStars.cpp.
    /// Awards the triple that has gathered at the board position `pos`.
    void BreakAnima(Vec3 pos, PropType propType);
    void BreakProp();
    void PropChangeStarText(int AddCount) { ChangeStarText(starCount + AddCount, 0); }
    void ProgressStar(int starNum);
    void GameSuccess();
    /// What the level-complete screen shows as won. Stars that land after the win are owed to the player as they
    /// land, until this is asked.
    int SettleWonStars();

    // Tutorials and hints, which the level tutorials show.
    void ShowHelpTip1() { tutorials.ShowHelpTip1(); }
    void ShowHelpTip2() { tutorials.ShowHelpTip2(); }
    void CloseHelpTip() { tutorials.CloseHelpTip(); }
    /// Points the hand at a position of the board, or of the canvas.
    void HelpHandAnima(Vec3 pos) { tutorials.HelpHandAnima(pos); }
    void HelpHandAnima2(Vec3 pos) { tutorials.HelpHandAnima2(pos); }
    void DisHelpHandAnima() { tutorials.DisHelpHandAnima(); }
    void ShowWindHelp() { tutorials.ShowWindHelp(); }
    void ShowTipHelp() { tutorials.ShowTipHelp(); }
    void CloseHelpBubble() { tutorials.CloseHelpBubble(); }
    void LightHelp() { tutorials.LightHelp(); }
    void FinishLightHelp() { tutorials.FinishLightHelp(); }
    void JumpTip() { tutorials.JumpTip(); }
    void StopJumpTip() { tutorials.StopJumpTip(); }
    void JumpFan() { tutorials.JumpFan(); }
    void StopJumpFan() { tutorials.StopJumpFan(); }

    /// This level's stars, or on a coin level its coins.
    int starCount = 0;
    /// With the time stars; set at a win.
    int totalStar = 0;
    /// The level's mean frame rate.
    float averageFrame = 0;
    Ref<PropBtnList> currentBtnList;
    Ref<Node> FindOnjUIGO;

    // Set by the template.
    Ref<Camera> gameCamera;
    Ref<Node> head, headTime;
    Ref<Text> levelText, starText;
    Ref<Node> starT, clockT;
    Ref<Image> starImage;
    std::string starSprite, coinsSprite;
    Ref<Button> pauseBtn, lightBtn;
    /// The classic row, and the one with the wind.
    Ref<PropBtnList> btnList1, btnList2;
    /// Holds what flies and bursts, and has the screen's own coordinates.
    Ref<Node> flightLayer;
    Template starPrefab, coinPrefab;
    Ref<PlayParticle> playParticle;
    /// Its children are the moving chain's paths, and theirs the points.
    Ref<Node> zumaPath;
    /// The strip below the header that the field gives up on a find-objects level.
    Ref<Node> findObjParent;
    Template FindObjUIPrefab;
    Ref<Node> helpHead, helpTip, lightHelpRoot;
    Ref<HelpBubble> helpBubble;
    /// All that the tutorials show, which waits while a popup covers the level or is about to.
    std::vector<Ref<Node>> tutorialLayers;

private:
    void OnCreate() override;
    void OnHide() override { DestoryFindOBJUI(); }
    void OnFrame() override;
    void OnGameOver(bool success);
    bool IsInView(Vec3 pos) const;
    void RefreshTitle();
    void SetWall();
    void MoveOutWall();
    static bool IsCoinLevel();

    void EndFlights();
    Routine FlyStars(Vec3 from, int batch);
    void OnStarLanded(int index, int starNum, int batch);
    Node& TakeFlyer();
    void ReturnFlyer(Node& flyer);
    void ChangeStarText(int count, float dealy);
    void ShowStars(int count);
    void OweWonStars();
    Routine FlyTimeStars(int count);
    void GoToNextLevel() { StartRoutine(GotoNextLevel2()); }
    Routine GotoNextLevel2();
    static void LeaveWonLevel();
    static void ShowLevelComplete();

    Vec3 wallOriginV{0};
    Color titleOutline;
    std::vector<Ref<Node>> starPool;
    Tween counting;
    int shownStars = 0;
    /// The next batch of flying stars, and the one whose triple emptied the board.
    int animID = 0, lastAnimID = -1;
    /// How much of `starCount` is owed to the player; empty until the win and after the screen has taken it.
    std::optional<int> owedStars;
    /// Stars of matched triples that have not yet reached the counter.
    int starsInAir = 0;
    float averageTime = 0;
    int averageCount = 0;
    /// The screen's own part, which places the hand where the board is seen.
    friend class LevelTutorials;
    LevelTutorials tutorials{*this};
};

}  // namespace orvandel
