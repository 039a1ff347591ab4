/*
 * Starts the ad service and holds what the ad formats share: logging, stored counters, revenue
 * reports and the common gate for interstitials. The formats start from the service's
 * initialization callback, and their paid events come back through `OnRevenuePaid`.
 */
#include "commerce/ads/MaxBaseAdManager.h"

#include "commerce/ads/MaxBannerAd.h"
#include "commerce/ads/MaxInterstitialAd.h"
#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/ads/TaiChiEvenetManager.h"
#include "commerce/analytics/BaseEventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/util/CommonUtil.h"
#include "services/Services.h"
#include "services/ads/AdService.h"

namespace orvandel {
namespace {

/// The level of the first interstitial for the test group that gets them later.
constexpr int kLateShowLevel = 9;

void StartAds() {
    MaxInterstitialAd::Instance().Init();
    MaxRewardedAd::Instance().Init();
    if (GlobalConfig::GetGameConfig().show_banner_ad) MaxBannerAd::Instance().Init();
}

}  // namespace

PerRun<TaiChiEvenetManager> MaxBaseAdManager::taichiManager;

AdService& MaxBaseAdManager::Service() { return *Services::Current().ads; }

void MaxBaseAdManager::Init() {
    // Sets the flag while testing it, so a second call in the same run does nothing.
    if (std::exchange(*isInited, true)) return;
    Service().Initialize(GameConfigKey::kApplovinSdkKey(), {App::Owner(), StartAds});
    taichiManager->Init();
}

void MaxBaseAdManager::Log(std::string_view adUnitId, std::string_view eventName, int errorCode) {
    Value params = {{"network", GetNetworkName(adUnitId)}};
    if (errorCode != 0) params["code"] = errorCode;
    if (eventName == "banner_ad_show") params["count"] = Count(bannerCountKey);
    BaseEventManager::Track(eventName, params);
}

std::string MaxBaseAdManager::GetNetworkName(std::string_view adUnitId) {
    // Without a known ad, this gives the network name of a default `AdInfo`.
    return Service().GetAdInfo(adUnitId).value_or(AdInfo{}).networkName;
}

int MaxBaseAdManager::Count(std::string_view key) {
    // The stored number is the next one to hand out: the first call returns 1 and stores 2.
    const int number = App::Prefs().GetInt(key, 1);
    App::Prefs().SetInt(key, number + 1);
    return number;
}

void MaxBaseAdManager::OnRevenuePaid(const AdInfo& ad) {
    taichiManager->AddRevenue(ad.revenue, Service().CountryCode(), ad);
}

void MaxBaseAdManager::MarkLastAdTime() { CommonUtil::NoteCurrentDatetime(lastAdTimeKey); }

bool MaxBaseAdManager::ShouldShowInterstitialAd(int time) {
    if (GameUserData::Instance().IsVipOrRemoveAds()) return false;
    const int firstLevel = ABTestManger::IsInterstitialAdPlanLevel()
                               ? kLateShowLevel
                               : GlobalConfig::GetGameConfig().interstitial_ad_show_level;
    if (GameManager::Instance().maxLevelID < firstLevel) return false;
    // The wait must be exceeded, so an ad exactly `time` after the last is still refused. Without
    // a stored time there is no wait.
    if (App::Prefs().HasKey(lastAdTimeKey) && CommonUtil::SubTime(lastAdTimeKey) <= time) return false;
    // Stays last because it changes state: for this test group, the first request of a day that
    // passes every other check is refused and uses up that day's refusal.
    if (ABTestManger::IsInterstitialAdPlanFirst() && CommonUtil::CheckIsNewDay(todayFirst)) {
        CommonUtil::NoteNewDay(todayFirst);
        return false;
    }
    return true;
}

}  // namespace orvandel
