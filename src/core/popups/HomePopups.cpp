// The popups of the home page.
#include "core/popups/PopUpManager.h"
#include "home/boosters/BuyProp.h"
#include "home/boosters/SelectMagentPopup.h"
#include "home/lives/BuyLife.h"
#include "home/mini_games/ChooseSmallGame.h"
#include "home/piggy/PiggyPopup.h"
#include "home/piggy/Piggy_Anim.h"
#include "home/settings/SettingPopup.h"
#include "home/spin/LuckySpinPopUp.h"

namespace orvandel {
namespace {

using enum PopShowType;

// A row's name is the key that Close matches, so each needs its own. The rows leave isStack at
// false, so opening one never waits for another.
constexpr PopupTemplate kSettings{"settings", Scale, BuildSettings};
constexpr PopupTemplate kBuyProp{"buyProp", Scale, BuildBuyProp};
constexpr PopupTemplate kBuyLeft{"buyLeft", Scale, BuildBuyLife};
constexpr PopupTemplate kSelectMagent{"selectMagent", Scale, BuildSelectMagent};
constexpr PopupTemplate kPiggyPopup{"piggyPopup", Scale, BuildPiggyPopup};
// Fade leaves the shared cover out, so BuildPiggyAnim has to draw whatever should hide the page
// behind it.
constexpr PopupTemplate kPiggyAnim{"piggy_Anim", Fade, BuildPiggyAnim};
constexpr PopupTemplate kLuckySpin{"luckySpin", ScaleAndMove, BuildLuckySpin};
constexpr PopupTemplate kChooseSmallGame{"chooseSmallGame", Fade, BuildChooseSmallGame};
constexpr PopupTemplate kCollectCoinLevelTips{"collectCoinLevelTips", Scale, BuildCoinsLevelTip};

}  // namespace

void PopUpManager::ShowSettings() { Open(kSettings); }
// Passing true keeps the cover up for a popup opened next, instead of letting it go with this one.
void PopUpManager::CloseSettings(bool noCover) { Close(kSettings, noCover); }

void PopUpManager::ShowBuyProp(BuyHintType type) {
    // OpenAs gives null when no popup was made or when the tree holds no BuyProp. The type is set
    // only after the popup has been built, so building cannot depend on it.
    if (auto* popup = OpenAs<BuyProp>(kBuyProp)) popup->InitTheAttritube(type);
}
void PopUpManager::CloseBuyProp() { Close(kBuyProp); }

void PopUpManager::OpenBuyLeft() { Open(kBuyLeft); }
void PopUpManager::CloseBuyLeft() { Close(kBuyLeft); }

void PopUpManager::OpenChooseMagentPopup() { Open(kSelectMagent); }
void PopUpManager::CloseChooseMagentPopup() { Close(kSelectMagent); }

// The callback is handed to the manager, which calls it with the name "piggyPopup" once closing
// has finished.
void PopUpManager::OpenPiggy(PopCallback closeCallback) { Open(kPiggyPopup, std::move(closeCallback)); }
void PopUpManager::ClosePiggy() { Close(kPiggyPopup); }

void PopUpManager::OpenPiggy_Anim(int count) {
    if (auto* popup = OpenAs<Piggy_Anim>(kPiggyAnim)) popup->Init(count);
}
void PopUpManager::ClosePiggy_Anim() { Close(kPiggyAnim); }

// The empty callback fills Open's second parameter, so that the two positions land on bornPos and
// targetPos.
void PopUpManager::OpenLuckySpin(Vec3 startPos, Vec3 targetPos) { Open(kLuckySpin, {}, startPos, targetPos); }
void PopUpManager::CloseLuckySpin() { Close(kLuckySpin); }

void PopUpManager::OpenChooseSmallGame() { Open(kChooseSmallGame); }
void PopUpManager::CloseChooseSmallGame() { Close(kChooseSmallGame); }

void PopUpManager::OpenCollectCoinLevelTip() { Open(kCollectCoinLevelTips); }
void PopUpManager::CloseCollectCoinLevelTip() { Close(kCollectCoinLevelTips); }

}  // namespace orvandel
