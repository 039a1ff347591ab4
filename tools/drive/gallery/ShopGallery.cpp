/*
 * Opens the shop, its offers, the advertisements and the leaderboard, each as a named entry that
 * starts the game afresh and then calls what shows the screen. ShopAt serves the views of the shop
 * popup, which differ in scroll position and folding, and AtHome serves screens that need one call
 * on a default start. Scenes that depend on an earlier purchase plant its date through the prepare
 * step of the start.
 */
#include "commerce/ads/MaxInterstitialAd.h"
#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/games/Leaderboard.h"
#include "commerce/offers/SpecialOfferTimeTool.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPanel.h"
#include "commerce/shop/ShopPanelModel.h"
#include "core/config/GameConfigModel.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "drive/gallery/Gallery.h"
#include "engine/ui/ScrollView.h"

namespace orvandel {
namespace {

/// The shop popup, scrolled to `position`: 1 is the top.
void ShopAt(GameDriver& game, float position, bool folded = false) {
    game.Start({.coins = 1250, .config = [folded](GameConfigModel& switches) { switches.store_fold = folded; }});
    Popups().ShowShop();
    // The popup gets a frame before its panel is looked up, and the result is used at once, so the
    // panel must exist by then.
    game.Frame();
    Scene::Find<ShopPanel>()->GetNode().GetInChildren<ScrollView>()->SetVerticalPosition(position);
}

// The date is counted back from the game's own clock, so the purchase is three days old whatever
// day the run is set to.
void PlantAdvanceOffer() {
    CommonUtil::NoteDatetime(CommonUtil::Now().AddDays(-3), SpecialOfferTimeTool::BuyNewComeTime);
}

void ShopTab(GameDriver& game) {
    game.Start({.config = [](GameConfigModel& switches) { switches.show_team = true; }, .prepare = PlantAdvanceOffer});
    // Both rewards are recorded before the tab is tapped, so it opens on the state that follows
    // them.
    ShopPanelModel::OnFreeCoinsPicked();
    ShopPanelModel::OnRewardVideoComplete_AddCoins();
    game.TapWhenReady("shopTab");
}

// Makes the same call as the newcomer entry; the planted purchase date is what sets the two apart.
void AdvanceOffer(GameDriver& game) {
    game.Start({.prepare = PlantAdvanceOffer});
    Popups().OpenNoADSSpecialOffer();
}

// A plain function pointer takes just lambdas without captures, so an entry that needs the driver
// or start options has to be written out.
GalleryEntry AtHome(std::string name, void (*open)()) {
    return {std::move(name), [open](GameDriver& game) {
                game.Start();
                open();
            }};
}

}  // namespace

Gallery ShopGallery() {
    return {
        {"shop_top", [](GameDriver& game) { ShopAt(game, 1); }},
        {"shop_bundles", [](GameDriver& game) { ShopAt(game, 0.45f); }},
        {"shop_coins", [](GameDriver& game) { ShopAt(game, 0); }},
        {"shop_folded", [](GameDriver& game) { ShopAt(game, 0, true); }},
        {"shop_tab", ShopTab},
        AtHome("shop_offer_newcomer", [] { Popups().OpenNoADSSpecialOffer(); }),
        {"shop_offer_advance", AdvanceOffer},
        AtHome("shop_membership", [] { Popups().OpenBuyVip(); }),
        AtHome("shop_store", [] { Purchaser::Instance().Buy(IAPType::PackageLegendary); }),
        AtHome("shop_remove_ads", [] { Popups().OpenRemoveAds(); }),
        AtHome("shop_ad_loading", [] { Popups().OpenLoadingAD({}); }),
        AtHome("shop_ad_interstitial", [] { MaxInterstitialAd::Instance().ShowAd(InterstitialType::Pause, {}); }),
        AtHome("shop_ad_rewarded", [] { MaxRewardedAd::Instance().ShowAd({}, RewardedAdReward::Life); }),
        {"shop_ad_banner", [](GameDriver& game) { game.StartLevel(); }},
        AtHome("shop_record",
               [] {
                   // The score goes in first, so that it is already reported when the board opens.
                   Leaderboard::Instance().ReportScore(128);
                   Leaderboard::Instance().ShowLeaderboard();
               }),
    };
}

}  // namespace orvandel
