/*
 * Creates the banner, logs its events and switches it on and off, remembering the last choice in
 * `isShowing`.
 */
#include "commerce/ads/MaxBannerAd.h"

#include "commerce/ads/MaxBaseAdManager.h"
#include "core/data/GameConfigKey.h"
#include "services/ads/AdService.h"

namespace orvandel {

void MaxBannerAd::Log(std::string_view eventName, int errorCode) {
    MaxBaseAdManager::Log(GameConfigKey::MaxBannerAdUnitId(), eventName, errorCode);
}

void MaxBannerAd::Init() {
    Log("banner_ad_init");
    AdService& service = MaxBaseAdManager::Service();
    AdEvents& events = service.EventsOf(AdFormat::Banner);
    events.loaded.Subscribe(*this, [](const AdInfo&) {
        // Logged for each load, whether or not the banner is switched on. `MaxBaseAdManager::Log`
        // adds a running count to this event name.
        Log("banner_ad_show");
        Log("banner_ad_load_success");
    });
    events.loadFailed.Subscribe(*this, [](const AdError& error) { Log("banner_ad_load_fail", error.code); });
    events.clicked.Subscribe(*this, [](const AdInfo&) { Log("banner_ad_click"); });
    events.revenuePaid.Subscribe(*this, MaxBaseAdManager::OnRevenuePaid);
    // The handlers are in place before the banner exists, so its first load is reported too.
    service.CreateBanner(GameConfigKey::MaxBannerAdUnitId());
}

void MaxBannerAd::SetShowing(bool showing) {
    isShowing = showing;
    MaxBaseAdManager::Service().SetBannerShown(GameConfigKey::MaxBannerAdUnitId(), showing);
}

}  // namespace orvandel
