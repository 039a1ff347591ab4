#pragma once

#include "commerce/shop/IAPConfig.h"
#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// How taking an item ended; analytics get both the number and the name.
enum class ReslutType { ReslutType_Success, ReslutType_Failed, ReslutType_Cancel, ReslutType_Appstore };

/// Sends the player to the store, grants what was bought and reports the outcome.
class Purchaser final : public Singleton<Purchaser> {
public:
    static constexpr std::string_view kPayCountKey = StoredKeys::PayCount;
    static constexpr std::string_view kLastPayTimeKey = StoredKeys::LastPayTime;
    /// From the moment the player takes the membership until it is granted, or the store turns it down. Stored, so
    /// that a membership granted after a kill, or approved in a later run, still brings the welcome gift.
    static constexpr std::string_view kWantBuyKey = StoredKeys::VipWanted;

    /// Both are raised after each grant but that of the membership.
    static inline StaticEvent<const IAPItem&> OnBuySucceedCallBack;
    static inline StaticEvent<> OnBuyCompleteCallBack;

    /// `done` hears how it ended, after any grant. While the store is busy with another item, it hears a cancellation
    /// at once and nothing else happens.
    void Buy(IAPType type, Callback<ReslutType> done = {});
    void BuyRemoveAds() { Buy(IAPType::Noads); }
    void BuyVip();

    /// As the store shows it: "$1.99".
    std::string PriceText(IAPType type) const;

    void BuyConsumableSucess(const IAPItem& item);
    void BuyNonConsumableSuccess(const IAPItem& item);
    /// The welcome gift comes only with a product, and only when the player took the membership from its popup.
    void BuySubscriptionSuccess(const Product* product);

    static void ReportEvent(const Product& product, ReslutType reslutType, int errorInt);

    /// Whether the player took the membership from its popup and has not had it granted yet. It is stored, not held in
    /// memory, so that a membership granted after a kill still brings its gift.
    static bool isWantBuy();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnOutcome(const PurchaseOutcome& outcome);
    ReslutType Settle(const PurchaseOutcome& outcome);
    static void OnPiggySucceedBuy(const IAPItem& item);
    static void OnSucceedBuySpecialOffer(const IAPItem& item);

    /// The product that the store is busy with, if any.
    std::string pendingID;
    Callback<ReslutType> pendingDone;
};

}  // namespace orvandel
