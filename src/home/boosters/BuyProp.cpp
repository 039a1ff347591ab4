/*
 * Fills the booster shop from a table with one row per kind and carries out the sale.
 * InitTheAttritube chooses the row, and everything after it works from currentType. Paying with
 * coins checks the balance, grants the boosters, reports the sale, takes the price and closes the
 * popup. Watching an ad grants one booster and stores the moment at which the ad offer returns,
 * which CanShowAd reads when the popup is next created.
 */
#include "home/boosters/BuyProp.h"

#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/offers/PopConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/util/CommonUtil.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/boosters/SelectMagentPopup.h"

namespace orvandel {
namespace {

constexpr int kAdOfferLevel = 50;
/// In minutes.
constexpr int kLongestAdCooldown = 60;

// The rows are filled by position, so the order of the fields matters. A row that stops early
// takes the defaults: freeze and recall cost 90 for 3. The two member pointers say which sprite of
// the popup and which stock of the reward model belong to the kind.
struct BoosterOffer {
    std::string_view name;
    const char* title;
    const char* message;
    std::string BuyProp::*sprite;
    int CommonRewardModel::*stock;
    int price = 90;
    int amount = 3;
    RewardedAdReward ad = RewardedAdReward::Unknown;
    ItemListComeFrom whenShort = ItemListComeFrom::NoCoins_BuyOther;
};

/// In the order of `BuyHintType`.
constexpr BoosterOffer kOffers[] = {
    {"tip", "Hint", "Automatic elimination", &BuyProp::tipSprite, &CommonRewardModel::tip, 90, 3,
     RewardedAdReward::AddTip, ItemListComeFrom::NoCoins_BuyTip},
    {"freeze", "Freeze Time", "Freeze for 10 seconds", &BuyProp::freezeSprite, &CommonRewardModel::freeze},
    {"recall", "Recall", "Recall objects in the boxes", &BuyProp::recallSprite, &CommonRewardModel::recall},
    {"magnet", "Magnet", "Suck away items", &BuyProp::magnetSprite, &CommonRewardModel::magnet, 50, 1},
    {"fan", "Fan", "Rearrange all items", &BuyProp::windSprite, &CommonRewardModel::fan, 90, 3,
     RewardedAdReward::AddFan, ItemListComeFrom::NoCoins_BuyTip},
};

// The enumerator's value is the row index and is not range-checked, so a new kind needs its row at
// the same position.
const BoosterOffer& OfferOf(BuyHintType type) { return kOffers[static_cast<int>(type)]; }

// Analytics follow the stocks of tips and freezes only.
void Grant(BuyHintType type, int amount) {
    GameUserData& player = GameUserData::Instance();
    if (type == BuyHintType::tip) player.TrackPropsChange(PropChangeReason::BuyTip, amount, 0);
    if (type == BuyHintType::freeze) player.TrackPropsChange(PropChangeReason::BuyFreeze, 0, amount);
    CommonRewardModel boosters;
    // Writes just the stock that the row points to: a bought magnet sets magnet to 1.
    boosters.*OfferOf(type).stock = amount;
    player.AddRewardModel(boosters);
}

}  // namespace

void BuyProp::InitTheAttritube(BuyHintType type) {
    currentType = type;
    const BoosterOffer& offer = OfferOf(type);
    headText->SetTerm(offer.title);
    messageText->SetTerm(offer.message);
    itemIcon->sprite = freeIcon->sprite = this->*offer.sprite;
    costText->SetText(std::to_string(offer.price));
    countText->SetText(UIUtil::CountStr(offer.amount));
}

void BuyProp::BuyFreeceTime() {
    const BoosterOffer& offer = OfferOf(currentType);
    CoinsManager& wallet = CoinsManager::Instance();
    // Leaves before anything is granted or tracked. A balance equal to the price is enough: 90
    // coins buy a 90-coin offer, 89 do not.
    if (wallet.Coins() < offer.price) return PopConfigManager::Instance().CheckNoCoins(offer.price, offer.whenShort);

    // The boosters reach the record's file only with the commit that takes their price.
    const Preferences::Batch together(App::Prefs());
    if (currentType == BuyHintType::tip) wallet.TrackCoinsChange(-offer.price, CoinsChangeReason::BuyTip);
    if (currentType == BuyHintType::freeze) wallet.TrackCoinsChange(-offer.price, CoinsChangeReason::BuyFreeeze);
    Grant(currentType, offer.amount);
    BaseEventManager::Track("prop_buy_" + std::string(offer.name));
    // Must follow Grant: the magnet question redraws itself from the stock and marks the magnet as
    // chosen.
    if (auto* choice = Scene::Find<SelectMagentPopup>(); choice && currentType == BuyHintType::magnet)
        choice->OnMagnetBuy();
    BaseEventManager::TrackThinkingData("prop_buy",
                                        Pairs{"level", GameManager::Instance().currentLevelID, "type", offer.name});
    wallet.RemoveCoins(offer.price);
    PressClose();
}

void BuyProp::PressADProp() {
    // Captures the kind by value and not the popup, and runs under the app's owner, so the reward
    // does not depend on this component still being there.
    const auto onReward = [type = currentType] {
        const Preferences::Batch together(App::Prefs());
        MarkShowAdButton();
        Grant(type, 1);
        Popups().CloseBuyProp();
    };
    MaxRewardedAd::Instance().ShowAd({App::Owner(), onReward}, OfferOf(currentType).ad);
}

void BuyProp::PressClose() { Popups().CloseBuyProp(); }

bool BuyProp::CanShowAd() {
    if (!ABTestManger::IsAdFreeProp() || GameManager::Instance().maxLevelID < kAdOfferLevel) return false;
    const DateTime backAt = CommonUtil::ReadLocalDate(AdButtonKey);
    return backAt <= CommonUtil::Now();
}

void BuyProp::MarkShowAdButton() {
    // Below this level the ad leaves no waiting time behind.
    if (GameManager::Instance().currentLevelID < kAdOfferLevel) return;
    // If this yields 60 at 12:00, the stored moment is 13:00, and CanShowAd refuses until then.
    const int minutes = MaxRewardedAd::CooldownMinutes(kLongestAdCooldown);
    CommonUtil::NoteDatetime(CommonUtil::Now().AddMinutes(minutes), AdButtonKey);
}

}  // namespace orvandel
