// The shop, the offers and the popups around ads.
#include "core/popups/PopUpManager.h"

#include "commerce/ads/AdPopups.h"
#include "commerce/offers/OfferViews.h"
#include "commerce/shop/BuyVip.h"
#include "commerce/shop/ShopPanel.h"
#include "core/config/GlobalConfig.h"

namespace orvandel {
namespace {

using enum PopShowType;

// Fade rows stand without the shared cover, so their builders supply the backdrop. Only kRemoveAds
// below is a Scale row and uses the cover.
constexpr PopupTemplate kShop{"shop", Fade, BuildShopPopup};
constexpr PopupTemplate kNoadsSpecialOffer{"noadsSpecialOffer", Fade, BuildSpecialOffer};
constexpr PopupTemplate kBuyVip{"buyVip", Fade, BuildBuyVip};
constexpr PopupTemplate kRemoveAds{"removeAds", Scale, BuildRemoveAdPopup};
constexpr PopupTemplate kLoadingAd{"loadingAd", Fade, BuildLoadingAdPopup};

}  // namespace

// The callback travels with the popup's entry and gets the name "shop" when closing is done.
void PopUpManager::ShowShop(PopCallback closeCallback) { Open(kShop, std::move(closeCallback)); }
void PopUpManager::CloseShop() { Close(kShop); }

void PopUpManager::OpenNoADSSpecialOffer(PopCallback closeCallback) {
    Open(kNoadsSpecialOffer, std::move(closeCallback));
}
void PopUpManager::CloseNoADSSpecialOffer() { Close(kNoadsSpecialOffer); }

void PopUpManager::OpenBuyVip(PopCallback closeCallback) { Open(kBuyVip, std::move(closeCallback)); }
void PopUpManager::CloseBuyVip() { Close(kBuyVip); }

void PopUpManager::OpenRemoveAds(Callback<> closeCallBack) {
    // This callback takes no argument and goes to the popup's component, so RemoveAdPopup, not the
    // manager's closing, decides when it runs.
    if (auto* popup = OpenAs<RemoveAdPopup>(kRemoveAds)) popup->Init(std::move(closeCallBack));
}
void PopUpManager::CloseRemoveAds() { Close(kRemoveAds); }

void PopUpManager::OpenLoadingAD(Callback<> callback) {
    // With show_ad_wait off, the callback runs before this function returns and no popup is
    // created, so callers must be ready for both orders.
    if (!GlobalConfig::GetGameConfig().show_ad_wait) return callback();
    // The callback now belongs to the popup and is started from there.
    if (auto* popup = OpenAs<LoadingADPopUp>(kLoadingAd)) popup->Init(std::move(callback));
}
void PopUpManager::CloseLoadingAD() { Close(kLoadingAd); }

}  // namespace orvandel
