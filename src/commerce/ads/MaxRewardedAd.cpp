/*
 * Shows an ad on request and pays out when the network reports the reward, not when the ad closes.
 * ShowAd keeps the reward type and the completion in members; the displayed handler reports the
 * type, and the reward handler takes the completion out and runs it. Closing and failing both lead
 * to loading the next ad. CooldownMinutes stands apart and works from stored dates.
 */
#include "commerce/ads/MaxRewardedAd.h"

#include "commerce/ads/MaxBaseAdManager.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"

namespace orvandel {
namespace {

constexpr FullScreenAd::Kind kRewarded{
    .format = AdFormat::Rewarded,
    .unit = GameConfigKey::MaxRewardedAdUnitId,
    .initEvent = "rewarded_ad_init",
    .loadEvent = "rewarded_ad_load",
    .loadedEvent = "rewarded_ad_load_success",
    .loadFailedEvent = "rewarded_ad_load_fail",
    .clickEvent = "rewarded_ad_click",
    .showFailedEvent = "rewarded_ad_show_fail",
    .clickCountKey = MaxRewardedAd::rewardCilckCountKey,
    .failCountKey = MaxRewardedAd::rewardFailCountKey,
    .retryCall = "LoadRewardedAd",
};

constexpr int kReportedCount = 5;

// The names stand in enum order and are picked by value, so a new reward needs its name at the
// same position: LuckySpin is 5 and finds the sixth entry.
std::string_view NameOf(RewardedAdReward reward) {
    static constexpr std::string_view kNames[] = {
        "Unknown",           "LevelTimeOut", "LevelTimeOutBottom", "LevelReward", "LevelFail", "LuckySpin",
        "WatchAdToAddCoins", "AddZuma",      "ZumaReward",         "Life",        "AddFan",    "AddTip"};
    return kNames[static_cast<int>(reward)];
}

double DaysSince(std::string_view key) { return (CommonUtil::Now() - CommonUtil::ReadLocalDate(key)).TotalDays(); }

}  // namespace

int MaxRewardedAd::CooldownMinutes(int longest) {
    // Checked from the top, so the days must fall from step to step; with 5 first, a player at 25
    // days would get 30 minutes instead of 0.
    constexpr struct { int days, minutes; } kSteps[] = {{20, 0}, {10, 10}, {5, 30}};

    // The more recent of install and last payment counts. Installed 30 days ago and paid 12 days
    // ago gives 12, which misses 20 but reaches 10, so the wait is 10 minutes; 3 days reach no
    // step and give `longest`.
    const double unpaidDays = std::min(DaysSince(EventManager::InstallTime), DaysSince(Purchaser::kLastPayTimeKey));
    for (const auto& [days, minutes] : kSteps)
        if (unpaidDays >= days) return minutes;
    return longest;
}

MaxRewardedAd::MaxRewardedAd() : ad(*this, kRewarded) {}

void MaxRewardedAd::Init() {
    AdEvents& events = ad.Events();
    events.displayed.Subscribe(Bind<&MaxRewardedAd::OnDisplayed>(*this));
    events.rewardReceived.Subscribe(Bind<&MaxRewardedAd::OnRewardReceived>(*this));
    events.hidden.Subscribe(*this, [this](const AdInfo&) {
        ad.Log("rewarded_ad_close");
        ad.Load();
    });
    events.displayFailed.Subscribe(*this, [this](const AdInfo& info, const AdError& error) {
        ad.ReportDisplayFailed(info, error);
        ad.Load();
    });
    ad.Init();
}

bool MaxRewardedAd::ShowAd(OnRewarded completion, RewardedAdReward reward) {
    if (!ad.IsReady()) {
        BaseEventManager::TrackThinkingData("ad_no_ready", Pairs{"type", "reward"});
        Popups().ShowToast("Loading ads...");
        return false;
    }
    // Both are set before the ad is shown, because the handlers read them. They replace what an
    // earlier ad left behind, such as a completion whose ad was closed too soon.
    rewardType = reward;
    onAdRewarded = std::move(completion);
    ad.Show();
    return true;
}

void MaxRewardedAd::OnDisplayed(const AdInfo& info) {
    ad.Log("rewarded_ad_show");
    const int count = MaxBaseAdManager::Count(StoredKeys::RewardShowCount);
    const auto seconds = static_cast<int64_t>(CommonUtil::SubTime(EventManager::ThisOpenTime));
    BaseEventManager::TrackThinkingData("rewarded_ad_show", Pairs{"network", info.networkName, "reward",
                                                                  NameOf(rewardType), "count", count, "time", seconds});
    BaseEventManager::TDAdd("total_rewarded_ad_times", 1);
}

void MaxRewardedAd::OnRewardReceived(const AdInfo& info) {
    const int count = MaxBaseAdManager::Count(countKey);
    if (count == kReportedCount) BaseEventManager::Track("al_reward_5");
    const std::string_view reward = NameOf(rewardType);
    BaseEventManager::Track("ad_rewarded", {{"network", ad.NetworkName()}, {"reward", reward}, {"count", count}});
    BaseEventManager::TrackThinkingData("ad_rewarded",
                                        Pairs{"network", info.networkName, "reward", reward, "count", count});
    // A network may report the same reward twice.
    std::exchange(onAdRewarded, nullptr)();
    // A rewarded ad also holds back the next interstitial, but only once its reward has been
    // reported.
    MaxBaseAdManager::MarkLastAdTime();
}

}  // namespace orvandel
