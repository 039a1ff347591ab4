/*
 * Runs the level screen around the board: title, booster row, banner, walls under the boosters,
 * effects and the find-objects panel. RefreshUI puts all of it into the state for a new level, and
 * Play and Close switch on and off what is needed during one. Places on the board reach the screen
 * through World2UI, and SetWall goes the other way, from buttons to the world. The walls and the
 * timer follow the row in currentBtnList, so RefreshProp has to choose it first.
 */
#include "play/screen/GamePlayUI.h"

#include "commerce/ads/AdManager.h"
#include "commerce/ads/MaxBannerAd.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "home/settings/LightController.h"
#include "play/boosters/PropBtnList.h"
#include "play/chess/GetPositionTool.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

constexpr Color kHardTitleOutline = Color::Hex(0x42280B);
/// Canvas units to each unit of an effect's template.
constexpr float kEffectScale = 30;
// Has to outlast the effect's particles, since the copy is destroyed at this time. The longest
// life in BuildTripleBurst is 0.95 seconds.
constexpr float kEffectSeconds = 1.05f;

}  // namespace

// Collects the systems once, so those added later are neither played nor cleared.
void PlayParticle::OnCreate() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) pars.emplace_back(system);
}

void PlayParticle::PlayParticleSystem() {
    for (const Ref<ParticleSystem>& system : pars) system->Play();
}

void PlayParticle::StopParticleSystem() {
    for (const Ref<ParticleSystem>& system : pars) system->Clear();
}

void GamePlayUI::OnCreate() {
    // Read before a wall has been moved, since MoveOutWall sends both walls back to this one
    // place.
    wallOriginV = GamePlay::Instance().Scene().propAirWall1->Position();
    titleOutline = levelText->outlineColor;
    RefreshProp();
    GamePlay::OnGameOverAction->Subscribe(Bind<&GamePlayUI::OnGameOver>(*this));
}

void GamePlayUI::OnGameOver(bool) { StopJumpTip(); }

void GamePlayUI::OnFrame() {
    // A hand under a popup would point at what the popup dims and keeps from the finger.
    const bool covered = Popups().HasListedPopup() || GamePlay::Instance().IsOfferingMagnet();
    for (const Ref<Node>& layer : tutorialLayers) layer->SetActive(!covered);
    if (!GamePlay::Instance().IsPlaying() || Time::SmoothDelta() <= 0) return;
    // Sums frame rates, not times: frames of 1/60 and 1/30 second add 60 and 30, and averageFrame
    // becomes 90 / 2 = 45. The check above keeps a zero delta out of the division.
    averageTime += 1 / Time::SmoothDelta();
    averageFrame = averageTime / ++averageCount;
}

void GamePlayUI::Play() {
    GamePlay::Instance().Scene().bufferObj->SetActive(true);
    if (AdManager::ShouldShowBannerAd()) MaxBannerAd::Instance().ShowAd();
}

void GamePlayUI::Close() {
    DestoryFindOBJUI();
    EndFlights();
    GamePlay::Instance().Scene().bufferObj->SetActive(false);
    MaxBannerAd::Instance().HiddenAd();
}

bool GamePlayUI::IsCoinLevel() {
    const GameType type = GamePlay::Instance().LevelData()->Type();
    return type == GameType::rewardCoin || type == GameType::zuma;
}

void GamePlayUI::RefreshUI() {
    EndFlights();
    // Chooses the row that the lines below and RefreshWalls use, so it must come before them.
    RefreshProp();
    StopJumpFan();
    StopJumpTip();
    averageFrame = averageTime = 0;
    averageCount = 0;
    RefreshTitle();

    ExtensionMethod::ChangeSprite(*starImage, IsCoinLevel() ? coinsSprite : starSprite);
    starCount = 0;
    owedStars.reset();
    starsInAir = 0;
    ShowStars(0);
    currentBtnList->RefreshProp();
    // Without the flag the row stays hidden while maxLevelID is 1 or 2, and appears from 3 on.
    currentBtnList->GetNode().SetActive(ABTestManger::IsShowFan() || GameManager::Instance().maxLevelID > 2);
    DisHelpHandAnima();
    RefreshWalls();
}

void GamePlayUI::RefreshTitle() {
    const LevelModel& level = *GamePlay::Instance().LevelData();
    // The last two arguments go around the translated word, so the colour tags enclose it in any
    // language. A hard level shows no number, while level 12 otherwise ends in " 12".
    if (level.hard)
        ExtensionMethod::Text_ChangeLanguage(*levelText, "HARD LEVEL", "  <color=#F55443>", "</color>");
    else
        ExtensionMethod::Text_ChangeLanguage(*levelText, "Level", "   ",
                                             ' ' + std::to_string(GameManager::Instance().maxLevelID));
    levelText->outlineColor = level.hard ? kHardTitleOutline : titleOutline;
    head->SetActive(level.Type() != GameType::zuma);
}

void GamePlayUI::RefreshProp() {
    currentBtnList = ABTestManger::IsShowFan() ? btnList2 : btnList1;
    for (const Ref<PropBtnList>& row : {btnList1, btnList2}) row->GetNode().SetActive(row == currentBtnList);
    GamePlay::Instance().Scene().gameTimer->SetupPropView(*currentBtnList);
    lightBtn->GetNode().SetActive(GlobalConfig::GetGameConfig().show_light);
}

void GamePlayUI::RefreshWalls() {
    const LevelModel& level = *GamePlay::Instance().LevelData();
    // The walls stand aside in the first level, in levels with a single target and in those of the
    // type premanent.
    if (GameManager::Instance().maxLevelID < 2 || level.targets == 1 || level.Type() == GameType::premanent)
        MoveOutWall();
    else
        SetWall();
}

void GamePlayUI::SetWall() {
    const PropBtnList& row = *currentBtnList;
    // The two rows have different buttons at their left and right, so the walls take their places
    // from the row in use.
    const bool isClassic = currentBtnList == btnList1;
    const Node& left = isClassic ? row.btnTip->GetNode() : row.propBtnWind->GetNode();
    const Node& right = isClassic ? row.btnFreeze->GetNode() : row.btnTipNew->GetNode();
    GamePlay::Instance().Scene().propAirWall1->SetPosition(GetPositionTool::GetWorldPosition(left));
    GamePlay::Instance().Scene().propAirWall2->SetPosition(GetPositionTool::GetWorldPosition(right));
}

void GamePlayUI::MoveOutWall() {
    GamePlay::Instance().Scene().propAirWall1->SetPosition(wallOriginV);
    GamePlay::Instance().Scene().propAirWall2->SetPosition(wallOriginV);
}

void GamePlayUI::PressPause() {
    // A press while no play is going on opens no popup and is not tracked.
    if (!GamePlay::Instance().IsPlaying()) return;
    Popups().ShowGamePause();
    EventManager::TrackTDWithLevel("game_click_pause");
}

void GamePlayUI::PressLight() { LightController::Instance().ChangeLightState(); }

// True for any point in front of the camera, even one beyond the edges of the screen.
bool GamePlayUI::IsInView(Vec3 pos) const { return gameCamera->WorldToScreen(pos).z > 0; }

Vec3 GamePlayUI::World2UI(const Node& rect, Vec3 pos) const {
    // A point behind the camera has no usable place on the screen, so the origin of `rect` stands
    // in for it. Other points go from pixels to the canvas and then into the space of `rect`, with
    // the depth dropped.
    if (!IsInView(pos)) return Vec3(0);
    return {Vec2(rect.ToLocal(Screen::ToCanvas(gameCamera->WorldToScreen(pos)))), 0};
}

void GamePlayUI::ShowParticleSystem(const Template& effect, Vec3 pos) {
    Node& copy = flightLayer->Instantiate(effect);
    copy.SetLocalScale(kEffectScale);
    // The place is worked out in the space of flightLayer because the copy is its child. Another
    // parent would need its own conversion.
    copy.SetLocalPosition(World2UI(*flightLayer, pos));
    copy.Destroy(kEffectSeconds);
}

Node& GamePlayUI::FindOBJChangeUI() {
    // Removes the former panel first, so there is one at most. The new one still has its full set
    // of empty slots until InitUI is called on it.
    DestoryFindOBJUI();
    FindOnjUIGO = findObjParent->Instantiate(FindObjUIPrefab);
    return *FindOnjUIGO;
}

void GamePlayUI::DestoryFindOBJUI() {
    // Close calls this whether or not there is a panel. Clearing the reference makes a second call
    // do nothing.
    if (FindOnjUIGO) FindOnjUIGO->Destroy();
    FindOnjUIGO = nullptr;
}

}  // namespace orvandel
