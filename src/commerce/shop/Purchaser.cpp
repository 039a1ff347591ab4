/*
 * Takes a purchase from the request to the grant. Buy remembers one pending product and asks the
 * store; the answer comes back through OnOutcome, which has Settle grant and report it before the
 * caller's callback hears the result. Settle picks a grant method by the product's type, and the
 * player's data is updated before shops and event listeners are told. An outcome may also concern
 * a product that is not pending, so granting does not depend on the pending one.
 */
#include "commerce/shop/Purchaser.h"

#include "commerce/ads/MaxBannerAd.h"
#include "commerce/offers/SpecialOfferTimeTool.h"
#include "commerce/shop/ShopPanel.h"
#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "home/page/HomeUI.h"
#include "services/Services.h"

namespace orvandel {
namespace {

using enum ReslutType;

constexpr CommonRewardModel kWelcomeGift{.coins = 200, .tip = 2, .freeze = 3};
// The error numbers of outcomes that are no failures.
constexpr int kSuccessCode = 100, kNoCode = -1;

StoreService& Store() { return *Services::Current().store; }

HomeUI* Home() { return GameManager::Instance().homeUI.Get(); }

void TellShops(void (ShopPanel::*news)()) {
    for (ShopPanel* shop : Scene::FindAll<ShopPanel>()) (shop->*news)();
}

/// They fly into the home page's counter when that can be seen, and arrive at once otherwise.
void CollectCoins(int amount) {
    if (HomeUI* home = Home(); home && home->IsShown()) return home->TreasureCoinCollect(amount);
    CoinsManager::Instance().AddCoins(amount);
}

}  // namespace

void Purchaser::OnCreate() {
    Singleton::OnCreate();
    Store().Initialize(IAPConfig::Instance().GetAllProducts(), Bind<&Purchaser::OnOutcome>(*this));
}

void Purchaser::OnFirstFrame() {
    // Gives the key a starting value when it has none; ReportEvent moves it at each reported
    // success.
    if (!App::Prefs().HasKey(kLastPayTimeKey)) CommonUtil::NoteCurrentDatetime(kLastPayTimeKey);
}

std::string Purchaser::PriceText(IAPType type) const {
    return Store().GetProduct(IAPConfig::Instance().Get(type).productID).priceText;
}

void Purchaser::Buy(IAPType type, Callback<ReslutType> done) {
    if (!pendingID.empty()) return done(ReslutType_Cancel);
    // Both fields are set before the store is called, so that even an answer given during the call
    // would find its match.
    pendingID = IAPConfig::Instance().Get(type).productID;
    pendingDone = std::move(done);
    Store().Purchase(pendingID);
}

void Purchaser::BuyVip() {
    App::Prefs().SetInt(kWantBuyKey, 1);
    Buy(IAPType::Vip);
}

bool Purchaser::isWantBuy() { return App::Prefs().HasKey(kWantBuyKey); }

void Purchaser::OnOutcome(const PurchaseOutcome& outcome) {
    Callback<ReslutType> done;
    // An outcome for another product leaves the pending purchase waiting. On a match both fields
    // are emptied before Settle and done run, so either may start a new purchase without being
    // turned away as busy.
    if (outcome.product.id == pendingID) {
        pendingID.clear();
        done = std::exchange(pendingDone, nullptr);
    }
    done(Settle(outcome));
}

ReslutType Purchaser::Settle(const PurchaseOutcome& outcome) {
    // Whatever the purchase brings is stored in one piece.
    const Preferences::Batch together(App::Prefs());
    const auto report = [&](ReslutType result, int error) {
        ReportEvent(outcome.product, result, error);
        return result;
    };
    // A membership that the store turns down is no longer asked for.
    const bool refused =
        outcome.status == PurchaseOutcome::Status::Failed || outcome.status == PurchaseOutcome::Status::Cancelled;
    if (refused && outcome.product.id == IAPConfig::Instance().Get(IAPType::Vip).productID)
        App::Prefs().DeleteKey(kWantBuyKey);
    switch (outcome.status) {
        case PurchaseOutcome::Status::Failed: return report(ReslutType_Failed, outcome.error);
        case PurchaseOutcome::Status::Cancelled: return report(ReslutType_Cancel, kNoCode);
        case PurchaseOutcome::Status::Deferred: return report(ReslutType_Appstore, kNoCode);
        case PurchaseOutcome::Status::Purchased: break;
    }
    const IAPItem* item = IAPConfig::Instance().Find(outcome.product.id);
    // A product without a row in the catalogue grants nothing and is reported as failed.
    if (!item) return report(ReslutType_Failed, kNoCode);
    switch (item->productType) {
        case ProductType::Consumable: BuyConsumableSucess(*item); break;
        case ProductType::NonConsumable: BuyNonConsumableSuccess(*item); break;
        // Returns without the common report: BuySubscriptionSuccess reports by itself, and only
        // when the player had asked, so a membership delivered again is not counted as a new sale.
        case ProductType::Subscription: BuySubscriptionSuccess(&outcome.product); return ReslutType_Success;
    }
    return report(ReslutType_Success, kSuccessCode);
}

void Purchaser::BuyConsumableSucess(const IAPItem& item) {
    GameUserData::Instance().AddIap(item);
    OnPiggySucceedBuy(item);
    OnSucceedBuySpecialOffer(item);
    OnBuySucceedCallBack->Raise(item);
    OnBuyCompleteCallBack->Raise();
}

// Does not look at which item it got: noads is the only row of this type, and another would remove
// ads as well. RemoveAds has to come before TellShops, because the shops read the player's data to
// decide which cells to drop.
void Purchaser::BuyNonConsumableSuccess(const IAPItem& item) {
    OnSucceedBuySpecialOffer(item);
    GameUserData::Instance().RemoveAds();
    MaxBannerAd::Instance().HiddenAd();
    if (HomeUI* home = Home()) home->OnNoADSJudge();
    TellShops(&ShopPanel::OnBuySucceed);
    OnBuyCompleteCallBack->Raise();
    OnBuySucceedCallBack->Raise(item);
}

void Purchaser::BuySubscriptionSuccess(const Product* product) {
    GameUserData& player = GameUserData::Instance();
    if (product && isWantBuy()) {
        // Taken in the commit that grants the gift.
        App::Prefs().DeleteKey(kWantBuyKey);
        ReportEvent(*product, ReslutType_Success, kSuccessCode);
        CollectCoins(kWelcomeGift.coins);
        player.AddTipCount(kWelcomeGift.tip);
        player.AddFreezeCount(kWelcomeGift.freeze);
        CollectCoins(0);
    }
    // Runs with or without a gift. It precedes TellShops, as OnBuyVipSucceed removes the
    // membership cell only if isVip is already set.
    player.BecomeVip();
    Popups().CloseBuyVip();
    TellShops(&ShopPanel::OnBuyVipSucceed);
}

void Purchaser::OnPiggySucceedBuy(const IAPItem& item) {
    if (IAPConfig::SuffixOf(item.productID) != "piggybank") return;
    // The row's coin value is 0, so the amount comes from the piggy bank and not from the item.
    CoinsManager::Instance().AddAndClearPiggyBank();
    App::Prefs().SetInt(StoredKeys::PiggyShowings, 0);
    if (HomeUI* home = Home()) home->RefreshPiggyFull();
    CollectCoins(0);
}

void Purchaser::OnSucceedBuySpecialOffer(const IAPItem& item) {
    const std::string_view suffix = IAPConfig::SuffixOf(item.productID);
    // Compared whole, since bestprice is also the beginning of bestprice2.
    if (suffix == "bestprice") {
        SpecialOfferTimeTool::Instance().BuyNewCome();
        TellShops(&ShopPanel::OnSucceedBuySpecialOffer);
    } else if (suffix == "bestprice2") {
        SpecialOfferTimeTool::Instance().BuyAdvance();
        TellShops(&ShopPanel::OnSucceedBuySpecialOffer);
        Popups().CloseNoADSSpecialOffer();
    }
}

}  // namespace orvandel
