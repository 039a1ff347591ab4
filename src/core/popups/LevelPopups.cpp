// The popups that pause or end a level, and the rewards that follow.
#include "core/popups/PopUpManager.h"
#include "home/level_end/LevelPause.h"

namespace orvandel {
namespace {

using enum PopShowType;

// TODO(levelend): put each template function, void(Node& root), in place of its nullptr.
constexpr PopupTemplate kGamePause{"gamePause", Scale, BuildLevelPause};
constexpr PopupTemplate kLevelSuccess{"levelSuccess", Scale, nullptr};
constexpr PopupTemplate kLevelSuccessNew{"levelSuccessNew", Scale, nullptr};
constexpr PopupTemplate kLevelFailed{"levelFailed", Scale, nullptr};
constexpr PopupTemplate kLevelBoxOut{"levelBoxOut", Scale, nullptr};
constexpr PopupTemplate kLevelTimeOut{"levelTimeOut", Scale, nullptr};
constexpr PopupTemplate kTreasureRewrad{"treasureRewrad", Scale, nullptr};
constexpr PopupTemplate kAutoOpenTreasure{"autoOpenTreasure", Fade, nullptr};
constexpr PopupTemplate kUnLockMedal{"UnLockMedal", Scale, nullptr};
constexpr PopupTemplate kMedalModels{"MedalModels", Fade, nullptr};
constexpr PopupTemplate kShowSlider{"ShowSlider", Fade, nullptr};
constexpr PopupTemplate kNextLevel{"NextLevel", Scale, nullptr};
constexpr PopupTemplate kNextLevelOld{"NextLevel_old", Scale, nullptr};
constexpr PopupTemplate kTakeScore{"takeScore", Fade, nullptr};
constexpr PopupTemplate kVipMedal{"vipMedal", Scale, nullptr};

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
void PopUpManager::CloseLevelBoxOutNoCover() { Close(kLevelBoxOut, true); }

void PopUpManager::ShowLevelTimeOut() { Open(kLevelTimeOut); }
void PopUpManager::CloseLevelTimeOut() { Close(kLevelTimeOut); }
void PopUpManager::CloseLevelTimeOutNoCover() { Close(kLevelTimeOut, true); }

void PopUpManager::ShowReward() { Open(kTreasureRewrad); }
void PopUpManager::ShowPurpleReward() {
    // TODO(levelend): if (auto* popup = OpenAs<TreasureReward>(kTreasureRewrad)) popup->ChangeToPurple();
    Open(kTreasureRewrad);
}
void PopUpManager::CloseReward() { Close(kTreasureRewrad); }

void PopUpManager::OpenTreasureOnGame([[maybe_unused]] bool isRed) {
    // TODO(levelend): if (auto* popup = OpenAs<OpenTreasureInGame>(kAutoOpenTreasure)) popup->OpenTreasure(isRed);
    Open(kAutoOpenTreasure);
}
void PopUpManager::CloseTreasureOnGame() { Close(kAutoOpenTreasure); }

void PopUpManager::ShowUnLockMedal() { Open(kUnLockMedal); }
void PopUpManager::CloseUnLockMedal() { Close(kUnLockMedal); }

void PopUpManager::ShowMedalModels([[maybe_unused]] const std::vector<std::string>& goes) {
    // TODO(levelend): if (auto* popup = OpenAs<class ShowMedalModels>(kMedalModels)) popup->ChangeMeshes(goes);
    Open(kMedalModels);
}
void PopUpManager::CloseMedalModels() { Close(kMedalModels); }

void PopUpManager::ShowShowSlider([[maybe_unused]] Callback<> a) {
    // TODO(levelend): if (auto* popup = OpenAs<ShowSlider>(kShowSlider)) popup->MoveSlider(std::move(a));
    Open(kShowSlider);
}
void PopUpManager::CloseShowSlider() { Close(kShowSlider); }

void PopUpManager::ShowLevelNext([[maybe_unused]] float value) {
    // TODO(levelend): if (auto* popup = OpenAs<NextLevel>(kNextLevel)) popup->ShowSlider(value);
    Open(kNextLevel);
}
void PopUpManager::CloseLevelNext() { Close(kNextLevel); }

void PopUpManager::ShowLevelNextOld() { Open(kNextLevelOld); }
void PopUpManager::CloseLevelNextOld() { Close(kNextLevelOld); }

void PopUpManager::OpenTakeScore([[maybe_unused]] bool isShowPig) {
    // TODO(levelend): if (auto* popup = OpenAs<TakeScore>(kTakeScore)) popup->isShopPig = isShowPig;
    Open(kTakeScore);
}
void PopUpManager::CloseTakeStore() { Close(kTakeScore); }

void PopUpManager::OpenVipMedal(PopCallback closeCallback) { Open(kVipMedal, std::move(closeCallback)); }
void PopUpManager::CloseVipMedal() { Close(kVipMedal); }

}  // namespace orvandel
