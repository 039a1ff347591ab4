#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "commerce/shop/IAPConfig.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Text;

/// What a button of the shop does; analytics get the name.
enum class CanBuyItem {
    BuyCoins150,
    BuyCoins500,
    BuyCoins1000,
    BuyCoins2000,
    BuyCoins4000,
    BuyCoins8000,
    SpecialOffer,
    MasterBundle,
    SuperBundle,
    MagaBundle,
    GiangBundle,
    LegendaryBundle,
    RemoveADS,
    PiggyBank,
    RemoveADAndCoins,
    GetFreeCoins,
    WatchADCoins,
    VipInfo,
};

std::string_view NameOf(CanBuyItem item);

/// The shop, as a popup and as a page of the home screen. Both can exist at once.
class ShopPanel final : public Component {
public:
    static IAPType SwitchType(CanBuyItem buyType);

    /// `trans` is the button, from which any coins will fly.
    void OnBuyClick(CanBuyItem buyType, Node& trans);
    void OnMoreClick();
    /// Flies coins from the last pressed button to the counter, which credits them. With 0 they are only for show.
    void FlyCoins(int amount);

    void OnBuySucceed();
    void OnBuyVipSucceed() { RemoveOwnedCells(); }
    void OnSucceedBuySpecialOffer();
    void InitWhetherShowSpecialOffer();
    void CoinsChange(int);

    /// The page of the home screen has none of these three: the header above it shows the balance.
    Ref<Node> coinsMoveTarget;
    Ref<Button> closeButton;
    Ref<Text> goldText;

    Ref<Node> NoAds, vipCell;
    Ref<Button> FreeCoinButton;
    Ref<Text> freeCoinButtonText, freeCoinWaitText;
    Ref<Button> ADSCoin;
    Ref<Text> adsCanWatchCount, timeText;
    Ref<Node> adsShowGO;
    Ref<Node> SpecialOffer;
    Ref<Text> canBuyText;
    Ref<Button> moreItemButton;
    std::vector<Ref<Node>> moreItemHideInfo;
    /// Lies over the list, so that flying coins are not clipped with it.
    Ref<Node> flightStart;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnQuit() override { isQuitting = true; }
    void OnDestroy() override;

    void RemoveOwnedCells();
    void PickFreeCoins();
    void RefreshOffer();
    void RefreshFreeCoins();
    void RefreshAdCoins();

    Ref<Node> clickTransform;
    std::optional<int> shownOfferSeconds;
    bool isQuitting = false;
};

/// On every button of the shop that gives something.
class ShopPanelButton final : public Component {
public:
    explicit ShopPanelButton(CanBuyItem item) : thisButtonName(item) {}

    CanBuyItem thisButtonName;

private:
    void OnCreate() override;
};

void BuildShopPopup(Node& root);
void BuildShopPage(Node& root);

}  // namespace orvandel
