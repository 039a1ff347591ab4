/*
 * Runs the shop's buttons, countdowns and coin flights. A ShopPanelButton passes its item to
 * OnBuyClick, which opens the membership popup, plays a video, gives the free coins or sends the
 * player to the store. Purchases come back through Purchaser's events and direct calls, which
 * remove owned cells and fly coins from the button pressed last. Timers and button states are read
 * afresh each frame, while the balance follows CoinsUpdated only as long as the panel is shown.
 */
#include "commerce/shop/ShopPanel.h"

#include "commerce/ads/AdManager.h"
#include "commerce/ads/MaxBannerAd.h"
#include "commerce/analytics/BaseEventManager.h"
#include "commerce/offers/SpecialOfferTimeTool.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPanelModel.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/ui/UIUtil.h"
#include "core/util/QentCommonUtil.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "home/wallet/AnimMoveTool.h"

namespace orvandel {
namespace {

struct Ware {
    std::string_view name;
    // The default stands for nothing: the last three wares are not sold for money, and OnBuyClick
    // handles them before it would call SwitchType.
    IAPType type = IAPType::Coins150;
};

/// In the order of `CanBuyItem`.
constexpr Ware kWares[] = {
    {"BuyCoins150", IAPType::Coins150},
    {"BuyCoins500", IAPType::Coins500},
    {"BuyCoins1000", IAPType::Coins1000},
    {"BuyCoins2000", IAPType::Coins2000},
    {"BuyCoins4000", IAPType::Coins4000},
    {"BuyCoins8000", IAPType::Coins8000},
    {"SpecialOffer", IAPType::NewCome},
    {"MasterBundle", IAPType::PackageMaster},
    {"SuperBundle", IAPType::PackageSuper},
    {"MagaBundle", IAPType::PackageMega},
    {"GiangBundle", IAPType::PackageGiant},
    {"LegendaryBundle", IAPType::PackageLegendary},
    {"RemoveADS", IAPType::Noads},
    {"PiggyBank", IAPType::Piggy},
    {"RemoveADAndCoins", IAPType::Advance},
    {"GetFreeCoins"},
    {"WatchADCoins"},
    {"VipInfo"},
};

void Remove(const Ref<Node>& cell) {
    if (cell) cell->Destroy();
}

/// Without the days.
std::string ClockText(TimeSpan span) {
    // A span of 1 day, 2 hours and 3 minutes is passed on as 7380 seconds.
    return QentCommonUtil::FormatTimeTwo((span - TimeSpan::FromDays(span.Days())).TotalSeconds());
}

}  // namespace

// The enumeration's number is the index, so a new item needs its ware at the same position. The
// names go to analytics as they are spelled.
std::string_view NameOf(CanBuyItem item) { return kWares[static_cast<int>(item)].name; }

IAPType ShopPanel::SwitchType(CanBuyItem buyType) { return kWares[static_cast<int>(buyType)].type; }

void ShopPanel::OnCreate() {
    Purchaser::OnBuyCompleteCallBack->Subscribe(Bind<&ShopPanel::OnBuySucceed>(*this));
    if (closeButton) closeButton->onClick.Subscribe(*this, [] { Popups().CloseShop(); });
    moreItemButton->onClick.Subscribe(Bind<&ShopPanel::OnMoreClick>(*this));
    // Without folding, the list opens at once by the same path as a press, which also hides the
    // button.
    if (!GlobalConfig::GetGameConfig().store_fold) OnMoreClick();
    Purchaser::OnBuyCompleteCallBack->Subscribe(Bind<&ShopPanel::InitWhetherShowSpecialOffer>(*this));
    InitWhetherShowSpecialOffer();
    MaxBannerAd::Instance().HiddenAd();
}

void ShopPanel::OnShow() {
    // Also for what was bought inside a level, while this page was hidden.
    RemoveOwnedCells();
    // The argument is ignored, so this just writes the present balance, which may have changed
    // while nothing was subscribed.
    CoinsChange(0);
    CoinsManager::CoinsUpdated->Subscribe(Bind<&ShopPanel::CoinsChange>(*this));
}

void ShopPanel::OnHide() { CoinsManager::CoinsUpdated->Unsubscribe(*this); }

void ShopPanel::OnDestroy() {
    // The counterpart of HiddenAd in OnCreate, left out when the whole app is closing.
    if (!isQuitting && AdManager::ShouldShowBannerAd()) MaxBannerAd::Instance().ShowAd();
}

void ShopPanel::CoinsChange(int) {
    if (goldText) goldText->SetText(std::to_string(CoinsManager::Instance().ShownCoins()));
}

void ShopPanel::OnFrame() {
    RefreshOffer();
    RefreshFreeCoins();
    RefreshAdCoins();
}

void ShopPanel::RefreshOffer() {
    const double left = SpecialOfferTimeTool::Instance().GetCanBuyTime().TotalSeconds();
    if (!SpecialOffer) return;
    if (left <= 0) SpecialOffer->Destroy();
    const int seconds = static_cast<int>(std::max(left, 0.0));
    // The text is set again only when the whole second changes: 59.8 and 59.2 both give 59.
    // shownOfferSeconds starts empty, so the first call writes even for 0.
    if (std::exchange(shownOfferSeconds, seconds) == seconds) return;
    ExtensionMethod::Text_ChangeLanguage(*canBuyText, "Limited Time", "",
                                         "\n " + QentCommonUtil::FormatTimeTwo(seconds));
}

void ShopPanel::RefreshFreeCoins() {
    const bool ready = ShopPanelModel::CanPickFreeCoins();
    FreeCoinButton->SetInteractable(ready);
    freeCoinButtonText->GetNode().SetActive(ready);
    freeCoinWaitText->GetNode().SetActive(!ready);
    if (!ready) freeCoinWaitText->SetText(ClockText(ShopPanelModel::CanGetFreeCoinTime()));

    const HomeLayout* layout = GlobalConfig::IsShowTeamSystem() ? HomeLayout::Existing() : nullptr;
    if (!layout) return;
    ready ? layout->badgeManager->ShowShopBadge() : layout->badgeManager->DismissShopBadge();
}

void ShopPanel::RefreshAdCoins() {
    const int adsLeft = ShopPanelModel::GetCoinsByADTimes();
    if (adsLeft > 0) adsCanWatchCount->SetText(std::to_string(adsLeft));
    // Two sources share this text: WatchAdTimeString while ads are left, and the countdown of
    // CanPickNewCoins once they are used up. It shows only while no ad can be watched.
    timeText->SetText(adsLeft > 0 ? ShopPanelModel::WatchAdTimeString() : ClockText(ShopPanelModel::CanPickNewCoins()));

    const bool ready = ShopPanelModel::CanWatchAd();
    ADSCoin->SetInteractable(ready);
    adsShowGO->SetActive(ready);
    timeText->GetNode().SetActive(!ready);
}

void ShopPanel::OnBuyClick(CanBuyItem buyType, Node& trans) {
    // Kept because coins may fly long after the press, when the purchase succeeds. Removing ads
    // brings none, so it clears the origin and OnBuySucceed flies nothing.
    clickTransform = buyType == CanBuyItem::RemoveADS ? nullptr : &trans;
    switch (buyType) {
        case CanBuyItem::VipInfo: Popups().OpenBuyVip(); break;
        case CanBuyItem::WatchADCoins: GetNode().Get<ShopPanelModel>()->PlayRewardVideoToAddCoins(); break;
        case CanBuyItem::GetFreeCoins: PickFreeCoins(); break;
        default: Purchaser::Instance().Buy(SwitchType(buyType));
    }
    // Counts the press and not the purchase: it is sent whatever came of the action above.
    BaseEventManager::TrackThinkingData("store_click_item", {{"type", NameOf(buyType)}});
}

void ShopPanel::PickFreeCoins() {
    // Checked again, since the button's state dates from the last refresh.
    if (!ShopPanelModel::CanPickFreeCoins()) return;
    const Preferences::Batch together(App::Prefs());
    ShopPanelModel::OnFreeCoinsPicked();
    CoinsManager::Instance().TrackCoinsChange(ShopPanelModel::kFreeCoins, CoinsChangeReason::ShopFreeCoin);
    FlyCoins(ShopPanelModel::kFreeCoins);
}

void ShopPanel::FlyCoins(int amount) {
    // Coins are the player's whether or not there is a place to fly them from.
    if (!clickTransform) {
        // An amount of 0 asks only for the show, so without an origin there is nothing to do.
        if (amount > 0) GameUserData::Instance().AddRewardModel({.coins = amount});
        return;
    }
    flightStart->SetPosition(UIUtil::GetCenterPosition(*clickTransform));
    // The shop page has no target of its own and borrows the home layout's.
    Node& target = coinsMoveTarget ? *coinsMoveTarget : *HomeLayout::Instance().propMoveTargetTransform;
    AnimMoveTool::ShowAnim_Coin(GetNode(), target, flightStart.Get(), amount);
}

void ShopPanel::OnMoreClick() {
    moreItemButton->GetNode().SetActive(false);
    for (const Ref<Node>& cell : moreItemHideInfo) cell->SetActive(true);
}

// Runs for purchases made elsewhere too. A panel whose buttons were never pressed has no
// clickTransform, so nothing flies there.
void ShopPanel::OnBuySucceed() {
    RemoveOwnedCells();
    FlyCoins(0);
}

// Reads the player's data instead of the item bought, so it can be repeated and also catches up in
// OnShow.
void ShopPanel::RemoveOwnedCells() {
    const GameUserData& player = GameUserData::Instance();
    if (player.IsVipOrRemoveAds()) Remove(NoAds);
    if (player.data.isVip) Remove(vipCell);
}

void ShopPanel::OnSucceedBuySpecialOffer() { Remove(SpecialOffer); }

// Runs after each completed purchase as well as at creation, because a purchase can end the offer.
void ShopPanel::InitWhetherShowSpecialOffer() {
    if (SpecialOfferTimeTool::Instance().ShowGiftType() == ShowGift::None) Remove(SpecialOffer);
}

void ShopPanelButton::OnCreate() {
    // The panel is looked up at the press and not now, so the button need not have it above itself
    // when created.
    GetNode().Get<Button>()->onClick.Subscribe(
        *this, [this] { GetNode().GetInParents<ShopPanel>()->OnBuyClick(thisButtonName, GetNode()); });
}

}  // namespace orvandel
