/*
 * Picks one offer out of configList and shows it. The home, fail and no-coins entries differ in
 * their conditions and in the types they allow; all go through TopConfig, which drops what is not
 * available now and takes the highest priority. ShowConfig then reports the offer, damps it and
 * opens its popup. CheckNoCoins chains an offer and the shop through buyCost, which is read again
 * when the offer closes. nowDic carries the last report until a popup closes.
 */
#include "core/offers/PopConfigManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "commerce/ads/MaxInterstitialAd.h"
#include "commerce/analytics/BaseEventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "commerce/offers/SpecialOfferTimeTool.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace orvandel {
namespace {

using enum ItemPopType;

constexpr ItemPopType homeList[] = {VipDaily, GiftNewCome, GiftAdvance, Piggy, Vip};
constexpr ItemPopType faildList[] = {GiftNewCome, GiftAdvance, Piggy, Vip};
constexpr std::span noCoinsList = faildList;

void Note(std::string_view line) { Log::Info(fmt::format("[popconfig]{}", line)); }

// VipDaily and Vip exclude each other through isVip, and the two gifts through the single value of
// ShowGiftType, so at most three types are on offer at once.
bool IsOnOffer(ItemPopType type) {
    switch (type) {
        case VipDaily: return GameUserData::Instance().data.isVip && CommonUtil::CheckIsNewDay(StoredKeys::VipPickDay);
        case GiftNewCome: return SpecialOfferTimeTool::Instance().ShowGiftType() == ShowGift::Common;
        case GiftAdvance: return SpecialOfferTimeTool::Instance().ShowGiftType() == ShowGift::NoADS;
        case Piggy: return CoinsManager::Instance().piggyBankCount >= GameConfigKey::PiggyBankMaxCoins;
        case Vip: return !GameUserData::Instance().data.isVip;
    }
    return false;
}

bool IsConfigEnable(const HomePopConfig& entry) {
    const bool enabled = IsOnOffer(entry.type) && GameManager::Instance().maxLevelID >= entry.unlockLevel;
    Note(fmt::format("判断可用:{0}, 结果{1}", NameOf(entry.type), enabled ? "True" : "False"));
    return enabled;
}

// The pointers lead into configList itself, so that damping reaches the stored entry; they dangle
// once that vector is resized. The type is tested first, which keeps the log line of
// IsConfigEnable to the listed types.
std::vector<HomePopConfig*> EnableConfigList(std::span<HomePopConfig> entries, std::span<const ItemPopType> types) {
    std::vector<HomePopConfig*> candidates;
    for (HomePopConfig& entry : entries)
        if (std::ranges::count(types, entry.type) > 0 && IsConfigEnable(entry)) candidates.push_back(&entry);
    return candidates;
}

void OpenShop(ItemListComeFrom comeFrom) {
    PopConfigManager::ListEvent("Shop", NameOf(comeFrom));
    Popups().ShowShop();
}

std::string_view NameAt(std::span<const std::string_view> names, auto value) {
    // A negative value turns into a huge index, so it gives an empty name just as a value past the
    // end does.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view NameOf(ItemPopType type) {
    static constexpr std::string_view kNames[] = {"VipDaily", "GiftNewCome", "GiftAdvance", "Piggy", "Vip"};
    return NameAt(kNames, type);
}

std::string_view NameOf(ItemListComeFrom comeFrom) {
    static constexpr std::string_view kNames[] = {"Home_First",     "Home_Back",      "Revive_BoxOut",
                                                  "Revive_TimeOut", "NoCoins_BoxOut", "NoCoins_Timeout",
                                                  "NoCoins_BuyFan", "NoCoins_BuyTip", "NoCoins_BuyOther",
                                                  "RemoveAd",       "Shop",           "BeforeInterstitial"};
    return NameAt(kNames, comeFrom);
}

void PopConfigManager::OnCreate() {
    // Entries must be in configList by now: one added later would start from its own
    // currentPriority, by default 0.
    for (HomePopConfig& entry : configList) entry.Init();
}

void PopConfigManager::OnShow() {
    BasePopUpManager::ClosePopAction->Subscribe(*this, [](const std::string&) { *nowDic = nullptr; });
}

void PopConfigManager::OnHide() { BasePopUpManager::ClosePopAction->Unsubscribe(*this); }

HomePopConfig* PopConfigManager::TopConfig(std::span<const ItemPopType> list) {
    const std::vector<HomePopConfig*> candidates = EnableConfigList(configList, list);
    if (candidates.empty()) return nullptr;
    HomePopConfig* best = *std::ranges::max_element(candidates, {}, [](const HomePopConfig* entry) {
        // With priorities 10 and 8 and a damping of 3, the first offer wins, drops to 7, and the
        // second wins next. At equal current priority the higher original one wins.
        return std::pair(entry->currentPriority, entry->originPriority);
    });
    Note(fmt::format("TopConfig:{0}", NameOf(best->type)));
    return best;
}

HomePopConfig* PopConfigManager::HomeTopConfig() {
    if (MaxInterstitialAd::Instance().isShowing) return nullptr;
    if (Popups().HasListedPopup() || !ABTestManger::UsePopConfig() || GameManager::IsPlaying()) return nullptr;
    // The counter moves only for calls that passed the checks above. With homeShowEdge 3, counts
    // 0, 3 and 6 look for an offer; an edge of 0 or less acts as 1, which also avoids a division
    // by zero.
    return currentHomeBack++ % std::max(homeShowEdge, 1) == 0 ? TopConfig(homeList) : nullptr;
}

HomePopConfig* PopConfigManager::FaildTopConfig() {
    return ABTestManger::UsePopConfig() ? TopConfig(faildList) : nullptr;
}
HomePopConfig* PopConfigManager::NoCoinsTopConfig() {
    return ABTestManger::UsePopConfig() ? TopConfig(noCoinsList) : nullptr;
}

void PopConfigManager::ShowConfig(HomePopConfig& cofing, ItemListComeFrom comeFrom, PopCallback closeCallback) {
    Note(fmt::format("展示:{}", NameOf(cofing.type)));
    ListEvent(cofing.type, comeFrom);
    cofing.DampingOnce();
    switch (cofing.type) {
        case VipDaily: return Popups().OpenVipMedal(std::move(closeCallback));
        case GiftNewCome:
        case GiftAdvance: return Popups().OpenNoADSSpecialOffer(std::move(closeCallback));
        case Piggy: return Popups().OpenPiggy(std::move(closeCallback));
        case Vip: return Popups().OpenBuyVip(std::move(closeCallback));
    }
}

void PopConfigManager::ListEvent(ItemPopType itemPopType, ItemListComeFrom comeFrom) {
    ListEvent(NameOf(itemPopType), NameOf(comeFrom));
}

void PopConfigManager::ListEvent(std::string_view itemPopType, std::string_view comeFrom) {
    // The event is built inside nowDic itself. Assigning a new object first drops the last offer's
    // keys, so "star" and "previous_number" do not linger in the report of an offer that has none.
    Value& parameters = *nowDic = Value::Object{};
    if (itemPopType == NameOf(GiftNewCome) || itemPopType == NameOf(GiftAdvance)) {
        parameters["star"] = SpecialOfferTimeTool::Instance().GetCanBuyTime().TotalSeconds();
        parameters["previous_number"] = App::Prefs().GetInt(StoredKeys::GiftShowCount, 1);
    }
    parameters["from"] = comeFrom;
    parameters["type"] = itemPopType;
    parameters["time"] = static_cast<int64_t>(CommonUtil::SubTime(StoredKeys::ThisOpenTime));
    parameters["count"] = App::Prefs().GetInt(StoredKeys::InterCount, 0);
    parameters["config_version"] = GlobalConfig::Instance().data.configVersion;
    BaseEventManager::TrackThinkingData("commodity_open", parameters);
}

bool PopConfigManager::CanPay() const { return CoinsManager::Instance().Coins() >= buyCost; }

void PopConfigManager::CheckNoCoins(int cost, ItemListComeFrom comeFrom) {
    // Stored before the check because CanPay reads it, now and when the offer closes. With a cost
    // of 900 and 400 coins the offer opens; if the balance has reached 900 by its closing, the
    // shop stays shut.
    buyCost = cost;
    if (CanPay()) return;
    HomePopConfig* offer = ABTestManger::IsItemFirst() ? NoCoinsTopConfig() : nullptr;
    if (!offer) return OpenShop(comeFrom);
    ShowConfig(*offer, comeFrom, {*this, [this, comeFrom](const std::string&) { OnPopupClose(comeFrom); }});
}

void PopConfigManager::OnPopupClose(ItemListComeFrom comeFrom) {
    if (!CanPay() && ABTestManger::UsePopConfig()) OpenShop(comeFrom);
}

}  // namespace orvandel
