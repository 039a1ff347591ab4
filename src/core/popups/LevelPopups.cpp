// The popups that pause or end a level, and the rewards that follow.
#include "core/popups/PopUpManager.h"
#include "home/chests/TreasureReward.h"
#include "home/legacy/NextLevel.h"
#include "home/level_end/ContinueScreen.h"
#include "home/level_end/LevelFail.h"
#include "home/level_end/LevelPass.h"
#include "home/level_end/LevelPause.h"
#include "home/rewards/TakeScore.h"
#include "home/rewards/VipMedal.h"
#include "home/unlock/ShowMedalModels.h"
#include "home/unlock/ShowSlider.h"

namespace orvandel {
namespace {

using enum PopShowType;

// A Scale row also enters the list behind HasScalePopup, so changing its show type changes whether
// the level stands still while it is open.
constexpr PopupTemplate kGamePause{"gamePause", Scale, BuildLevelPause};
constexpr PopupTemplate kLevelSuccess{"levelSuccess", Scale, BuildLevelPass};
constexpr PopupTemplate kLevelSuccessNew{"levelSuccessNew", Scale, BuildLevelPassNew};
constexpr PopupTemplate kLevelFailed{"levelFailed", Scale, BuildLevelFail};
constexpr PopupTemplate kLevelBoxOut{"levelBoxOut", Scale, BuildLevelBoxOut};
constexpr PopupTemplate kLevelTimeOut{"levelTimeOut", Scale, BuildLevelTimeOut};
// One row serves both ShowReward and ShowPurpleReward. The two are the same popup to the manager,
// which knows only the name.
constexpr PopupTemplate kTreasureRewrad{"treasureRewrad", Scale, BuildTreasureReward};
// As a Fade popup, this one does not hold the level still through HasScalePopup.
constexpr PopupTemplate kAutoOpenTreasure{"autoOpenTreasure", Fade, BuildOpenTreasureInGame};
constexpr PopupTemplate kUnLockMedal{"UnLockMedal", Scale, BuildUnLockMedal};
constexpr PopupTemplate kMedalModels{"MedalModels", Fade, BuildShowMedalModels};
constexpr PopupTemplate kShowSlider{"ShowSlider", Fade, BuildShowSlider};
constexpr PopupTemplate kNextLevel{"NextLevel", Scale, BuildNextLevel};
// Its own name keeps it apart from kNextLevel, so CloseLevelNext leaves this popup alone and
// CloseLevelNextOld leaves the other.
constexpr PopupTemplate kNextLevelOld{"NextLevel_old", Scale, BuildNextLevelOld};
constexpr PopupTemplate kTakeScore{"takeScore", Fade, BuildTakeScore};
constexpr PopupTemplate kVipMedal{"vipMedal", Scale, BuildVipMedal};

}  // namespace

void PopUpManager::ShowGamePause() { Open(kGamePause); }
void PopUpManager::CloseGamePause() { Close(kGamePause); }

void PopUpManager::ShowLevelSuccess() { Open(kLevelSuccess); }
void PopUpManager::CloseLevelSuccess() { Close(kLevelSuccess); }

void PopUpManager::ShowLevelSuccessNew() { Open(kLevelSuccessNew); }
void PopUpManager::CloseLevelSuccessNew() { Close(kLevelSuccessNew); }

void PopUpManager::ShowLevelFailed() { Open(kLevelFailed); }
void PopUpManager::CloseLevelFailed() { Close(kLevelFailed); }

void PopUpManager::ShowLevelBoxOut() { Open(kLevelBoxOut); }
void PopUpManager::CloseLevelBoxOut() { Close(kLevelBoxOut); }
// Leaves the cover standing for the popup that takes over, so the screen does not lighten between
// the two.
void PopUpManager::CloseLevelBoxOutNoCover() { Close(kLevelBoxOut, true); }

void PopUpManager::ShowLevelTimeOut() { Open(kLevelTimeOut); }
void PopUpManager::CloseLevelTimeOut() { Close(kLevelTimeOut); }
void PopUpManager::CloseLevelTimeOutNoCover() { Close(kLevelTimeOut, true); }

void PopUpManager::ShowReward() { Open(kTreasureRewrad); }
void PopUpManager::ShowPurpleReward() {
    // The popup opens exactly as in ShowReward and is recoloured afterwards through its component.
    if (auto* popup = OpenAs<TreasureReward>(kTreasureRewrad)) popup->ChangeToPurple();
}
// Closes either colour. With two copies listed, the older one that is not closing yet goes first.
void PopUpManager::CloseReward() { Close(kTreasureRewrad); }

void PopUpManager::OpenTreasureOnGame(bool isRed) {
    if (auto* popup = OpenAs<OpenTreasureInGame>(kAutoOpenTreasure)) popup->OpenTreasure(isRed);
}
void PopUpManager::CloseTreasureOnGame() { Close(kAutoOpenTreasure); }

void PopUpManager::ShowUnLockMedal() { Open(kUnLockMedal); }
void PopUpManager::CloseUnLockMedal() { Close(kUnLockMedal); }

void PopUpManager::ShowMedalModels(const std::vector<std::string>& goes) {
    // The word class is needed: inside this member function the plain name ShowMedalModels finds
    // the function itself, which hides the component's type.
    if (auto* popup = OpenAs<class ShowMedalModels>(kMedalModels)) popup->ChangeMeshes(goes);
}
void PopUpManager::CloseMedalModels() { Close(kMedalModels); }

void PopUpManager::ShowShowSlider(Callback<> a) {
    // The callback goes to the popup's own component and not to Open, so the manager does not run
    // it on closing. If OpenAs gives null, it is dropped without being called.
    if (auto* popup = OpenAs<ShowSlider>(kShowSlider)) popup->MoveSlider(std::move(a));
}
void PopUpManager::CloseShowSlider() { Close(kShowSlider); }

void PopUpManager::ShowLevelNext(float value) {
    // ShowSlider is here a method of NextLevel, not the component type that ShowShowSlider opens.
    if (auto* popup = OpenAs<NextLevel>(kNextLevel)) popup->ShowSlider(value);
}
void PopUpManager::CloseLevelNext() { Close(kNextLevel); }

void PopUpManager::ShowLevelNextOld() { Open(kNextLevelOld); }
void PopUpManager::CloseLevelNextOld() { Close(kNextLevelOld); }

void PopUpManager::OpenTakeScore(bool isShowPig) {
    // The flag is written after Open has returned, so code that runs while the popup is being
    // built still sees the field's earlier value.
    if (auto* popup = OpenAs<TakeScore>(kTakeScore)) popup->isShopPig = isShowPig;
}
void PopUpManager::CloseTakeStore() { Close(kTakeScore); }

// Here the callback does go to Open, so it runs when the popup has closed and receives "vipMedal".
void PopUpManager::OpenVipMedal(PopCallback closeCallback) { Open(kVipMedal, std::move(closeCallback)); }
void PopUpManager::CloseVipMedal() { Close(kVipMedal); }

}  // namespace orvandel
