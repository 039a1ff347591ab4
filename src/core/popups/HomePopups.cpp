// The popups of the home page.
#include "core/popups/PopUpManager.h"
#include "home/piggy/Piggy_Anim.h"

namespace orvandel {
namespace {

using enum PopShowType;

// TODO(homepage): put each template function, void(Node& root), in place of its nullptr.
constexpr PopupTemplate kSettings{"settings", Scale, nullptr};
constexpr PopupTemplate kBuyProp{"buyProp", Scale, nullptr};
constexpr PopupTemplate kBuyLeft{"buyLeft", Scale, nullptr};
constexpr PopupTemplate kSelectMagent{"selectMagent", Scale, nullptr};
constexpr PopupTemplate kPiggyPopup{"piggyPopup", Scale, nullptr};
constexpr PopupTemplate kPiggyAnim{"piggy_Anim", Fade, BuildPiggyAnim};
constexpr PopupTemplate kLuckySpin{"luckySpin", ScaleAndMove, nullptr};
constexpr PopupTemplate kChooseSmallGame{"chooseSmallGame", Fade, nullptr};
constexpr PopupTemplate kCollectCoinLevelTips{"collectCoinLevelTips", Scale, nullptr};

}  // namespace

void PopUpManager::ShowSettings() { Open(kSettings); }
void PopUpManager::CloseSettings(bool noCover) { Close(kSettings, noCover); }

void PopUpManager::ShowBuyProp([[maybe_unused]] BuyHintType type) {
    // TODO(homepage): if (auto* popup = OpenAs<BuyProp>(kBuyProp)) popup->InitTheAttritube(type);
    Open(kBuyProp);
}
void PopUpManager::CloseBuyProp() { Close(kBuyProp); }

void PopUpManager::OpenBuyLeft() { Open(kBuyLeft); }
void PopUpManager::CloseBuyLeft() { Close(kBuyLeft); }

void PopUpManager::OpenChooseMagentPopup() { Open(kSelectMagent); }
void PopUpManager::CloseChooseMagentPopup() { Close(kSelectMagent); }

void PopUpManager::OpenPiggy(PopCallback closeCallback) { Open(kPiggyPopup, std::move(closeCallback)); }
void PopUpManager::ClosePiggy() { Close(kPiggyPopup); }

void PopUpManager::OpenPiggy_Anim(int count) {
    if (auto* popup = OpenAs<Piggy_Anim>(kPiggyAnim)) popup->Init(count);
}
void PopUpManager::ClosePiggy_Anim() { Close(kPiggyAnim); }

void PopUpManager::OpenLuckySpin(Vec3 startPos, Vec3 targetPos) { Open(kLuckySpin, {}, startPos, targetPos); }
void PopUpManager::CloseLuckySpin() { Close(kLuckySpin); }

void PopUpManager::OpenChooseSmallGame() { Open(kChooseSmallGame); }
void PopUpManager::CloseChooseSmallGame() { Close(kChooseSmallGame); }

void PopUpManager::OpenCollectCoinLevelTip() { Open(kCollectCoinLevelTips); }
void PopUpManager::CloseCollectCoinLevelTip() { Close(kCollectCoinLevelTips); }

}  // namespace orvandel
