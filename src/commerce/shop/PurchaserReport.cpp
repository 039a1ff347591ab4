// What analytics hear of a purchase.

#include <fmt/format.h>

#include "commerce/analytics/EventManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/offers/PopConfigManager.h"
#include "core/util/CommonUtil.h"

namespace orvandel {
namespace {

using enum ReslutType;

// Indexed by the number of a ReslutType, so it must keep the order of that enumeration.
constexpr std::string_view kResultNames[] = {"ReslutType_Success", "ReslutType_Failed", "ReslutType_Cancel",
                                             "ReslutType_Appstore"};

float CataloguePrice(const std::string& id) {
    const IAPItem* item = IAPConfig::Instance().Find(id);
    return item ? item->price : 0;
}

/// The purchase, and the offer that led to it.
Value Circumstances(const std::string& id) {
    Value params = {{"product", id},
                    {"amount", CataloguePrice(id)},
                    {"time", static_cast<int64_t>(CommonUtil::SubTime(EventManager::ThisOpenTime))}};
    // Adds what the offer recorded without overwriting: product, amount and time from above win
    // over entries of the same name.
    for (const auto& [key, value] : PopConfigManager::nowDic->Members())
        if (!params.Has(key)) params[key] = value;
    return params;
}

void ReportSuccess(const Product& product, std::string_view name) {
    const std::string& id = product.id;
    // For the suffix coins1 this sends purchase_coins1, after the purchase_coins1_result that
    // ReportEvent has already sent.
    EventManager::Track(fmt::format("purchase_{}", name), {{"productId", id}});
    // Revenue goes out as the store's localized price with its currency code, whereas the total
    // further down adds up catalogue prices in dollars.
    EventManager::Track(
        "purchase_success",
        {{"productId", id}, {"af_currency", product.isoCurrencyCode}, {"af_revenue", product.localizedPrice}});

    // One timestamp serves both properties, so that a first purchase has the same time as first
    // and as latest.
    const std::string now = CommonUtil::Now().Format();
    EventManager::TDAdd("total_recharge_times", 1);
    EventManager::TDAdd("total_recharge_amount", CataloguePrice(id));
    EventManager::TDSet("lastest_recharge_id", id);
    EventManager::TDSet("final_recharge_time", now);
    EventManager::TDSetOnce("first_recharge_time", now);
    EventManager::TDSetOnce("first_recharge_id", id);
    EventManager::TrackThinkingData("purchase_success", Circumstances(id));
}

}  // namespace

void Purchaser::ReportEvent(const Product& product, ReslutType reslutType, int errorInt) {
    // Comes before the suffix check, so a success is counted even if its identifier yields no
    // name. Settle reports inside its batch, so count and time are stored with the grant.
    if (reslutType == ReslutType_Success) {
        App::Prefs().SetInt(kPayCountKey, App::Prefs().GetInt(kPayCountKey) + 1);
        CommonUtil::NoteCurrentDatetime(kLastPayTimeKey);
    }

    const std::string& id = product.id;
    const std::string_view suffix = IAPConfig::SuffixOf(id);
    // Empty for an empty identifier or one ending in a dot; without any dot the whole identifier
    // is the suffix. The item's event names are built from it, so here only error events go out.
    if (suffix.empty()) {
        const Value error = {{"error", -1}};
        EventManager::Track("iap_error", error);
        return EventManager::TrackThinkingData("purchase_iap_error", Pairs{"error", error});
    }

    const std::string_view name = suffix.starts_with("vip") ? "vip" : suffix;
    EventManager::Track(fmt::format("purchase_{}_result", name), {{"result", reslutType}});
    EventManager::TrackThinkingData("purchase_result",
                                    {{"product", id}, {"result", kResultNames[static_cast<int>(reslutType)]}});

    // Once under the item's name, and once under the name that all items share.
    const auto trackTwice = [&](std::string_view ending, std::string_view sharedEvent, const Value& params) {
        // A cancelled coins1 gives purchase_coins1_cancel and purchase_cancel with the same
        // parameters.
        EventManager::Track(fmt::format("purchase_{}{}", name, ending), params);
        EventManager::Track(sharedEvent, params);
    };
    switch (reslutType) {
        case ReslutType_Success: return ReportSuccess(product, name);
        // The only result for which errorInt is sent on; the other cases do not read it.
        case ReslutType_Failed:
            trackTwice("_failed", "purchase_failed", {{"error", errorInt}});
            return EventManager::TrackThinkingData("purchase_failed", Circumstances(id));
        case ReslutType_Cancel:
            trackTwice("_cancel", "purchase_cancel", {{"productId", id}});
            return EventManager::TrackThinkingData("purchase_cancel", {{"product", id}});
        case ReslutType_Appstore: return trackTwice("_store", "purchase_store", {{"productId", id}});
    }
}

}  // namespace orvandel
