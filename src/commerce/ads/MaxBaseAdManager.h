#pragma once

#include <string>
#include <string_view>

#include "core/data/StoredKeys.h"
#include "engine/scene/PerRun.h"

namespace orvandel {

class AdService;
class TaiChiEvenetManager;
struct AdInfo;

/// Starts the ad service, and holds what the three kinds of ad share.
class MaxBaseAdManager {
public:
    static constexpr std::string_view interCountKey = StoredKeys::InterCount;
    static constexpr std::string_view bannerCountKey = StoredKeys::BannerCount;
    static constexpr std::string_view lastAdTimeKey = StoredKeys::LastAdTime;
    static constexpr std::string_view todayFirst = StoredKeys::InterTodayFirst;

    static PerRun<TaiChiEvenetManager> taichiManager;

    /// Once a run. The ads begin to load when the service has answered.
    static void Init();
    static AdService& Service();

    /// Reports an ad event with the unit's network, and with the code unless that is 0.
    static void Log(std::string_view adUnitId, std::string_view eventName, int errorCode = 0);
    /// Empty while the unit has had no ad.
    static std::string GetNetworkName(std::string_view adUnitId);
    /// Counts one more under that preference key, and gives its number, from 1.
    static int Count(std::string_view key);
    static void OnRevenuePaid(const AdInfo& ad);

    /// Restarts the wait for the next interstitial.
    static void MarkLastAdTime();
    /// Whether this player may see an interstitial, when `time` seconds must have passed since the last ad. Where the
    /// first one of a day is skipped, asking uses that up.
    static bool ShouldShowInterstitialAd(int time);

private:
    static inline PerRun<bool> isInited;
};

}  // namespace orvandel
