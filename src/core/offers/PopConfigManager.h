#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/popups/BasePopUpManager.h"
#include "engine/storage/Value.h"

namespace orvandel {

enum class ItemPopType { VipDaily, GiftNewCome, GiftAdvance, Piggy, Vip };

/// Where an offer or the shop was opened from.
enum class ItemListComeFrom {
    Home_First,
    Home_Back,
    Revive_BoxOut,
    Revive_TimeOut,
    NoCoins_BoxOut,
    NoCoins_Timeout,
    NoCoins_BuyFan,
    NoCoins_BuyTip,
    NoCoins_BuyOther,
    RemoveAd,
    Shop,
    BeforeInterstitial,
};

std::string_view NameOf(ItemPopType type);
std::string_view NameOf(ItemListComeFrom comeFrom);

/// An offer that may be shown. Each showing lowers its priority for the rest of the run, so the offers take turns.
struct HomePopConfig {
    int unlockLevel = 0;
    int originPriority = 0;
    int dampingPriority = 0;
    ItemPopType type = ItemPopType::VipDaily;
    int currentPriority = 0;

    void Init() { currentPriority = originPriority; }
    void DampingOnce() { currentPriority -= dampingPriority; }
};

/// Decides which paid offer the player sees: on coming home, on the fail screen, and when coins are short.
class PopConfigManager final : public Singleton<PopConfigManager> {
public:
    /// The parameters of the last "commodity_open", for the purchase that may follow. Null once any popup has closed.
    static inline PerRun<Value> nowDic;

    /// Reports "commodity_open".
    static void ListEvent(ItemPopType itemPopType, ItemListComeFrom comeFrom);
    static void ListEvent(std::string_view itemPopType, std::string_view comeFrom);

    /// These three give an entry of `configList`, or null when there is nothing to offer.
    HomePopConfig* HomeTopConfig();
    HomePopConfig* FaildTopConfig();
    HomePopConfig* NoCoinsTopConfig();
    /// Reports, damps and opens the offer.
    void ShowConfig(HomePopConfig& cofing, ItemListComeFrom comeFrom, PopCallback closeCallback = {});
    /// When the player cannot pay `cost`, opens an offer and after it the shop, or the shop at once.
    void CheckNoCoins(int cost, ItemListComeFrom comeFrom);

    /// Only every so-manieth return home looks for an offer.
    int homeShowEdge = 1;
    /// Of two entries that are equal in both priorities, the earlier wins.
    std::vector<HomePopConfig> configList;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    HomePopConfig* TopConfig(std::span<const ItemPopType> list);
    bool CanPay() const;
    void OnPopupClose(ItemListComeFrom comeFrom);

    int currentHomeBack = 0;
    int buyCost = 0;
};

}  // namespace orvandel
