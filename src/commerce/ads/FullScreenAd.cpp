/*
 * Keeps one kind of full-screen ad loaded for its host and reports what happens to it. `Init`
 * subscribes to the service's events and starts the first load; a failed load schedules another
 * after a growing wait, and a successful one resets that wait. The handlers capture this object
 * and `kind` is a reference, so both must last as long as the host's subscriptions.
 */
#include "commerce/ads/FullScreenAd.h"

#include "commerce/ads/MaxBaseAdManager.h"
#include "commerce/analytics/BaseEventManager.h"

namespace orvandel {
namespace {

/// The wait after a failed load doubles this many times, from 2 seconds to 64.
constexpr int kMaxDoublings = 6;

}  // namespace

AdEvents& FullScreenAd::Events() const { return MaxBaseAdManager::Service().EventsOf(kind.format); }

void FullScreenAd::Init() {
    Log(kind.initEvent);
    AdEvents& events = Events();
    events.loaded.Subscribe(host, [this](const AdInfo&) {
        Log(kind.loadedEvent);
        retryAttempt = 0;
    });
    events.loadFailed.Subscribe(host, [this](const AdError& error) { OnLoadFailed(error); });
    events.clicked.Subscribe(host, [this](const AdInfo& ad) { OnClicked(ad); });
    events.revenuePaid.Subscribe(host, MaxBaseAdManager::OnRevenuePaid);
    // Comes after the subscriptions, so that no result of the first load is missed.
    Load();
}

void FullScreenAd::Load() {
    Log(kind.loadEvent);
    MaxBaseAdManager::Service().Load(kind.format, kind.unit());
}

bool FullScreenAd::IsReady() const { return MaxBaseAdManager::Service().IsReady(kind.format, kind.unit()); }

void FullScreenAd::Show(std::string_view placement) {
    MaxBaseAdManager::Service().Show(kind.format, kind.unit(), placement);
}

void FullScreenAd::Log(std::string_view eventName, int errorCode) const {
    MaxBaseAdManager::Log(kind.unit(), eventName, errorCode);
}

std::string FullScreenAd::NetworkName() const { return MaxBaseAdManager::GetNetworkName(kind.unit()); }

void FullScreenAd::OnLoadFailed(const AdError& error) {
    Log(kind.loadFailedEvent, error.code);
    // The first failure waits 2 seconds, the second 4, the sixth 64. Further failures still count,
    // but the wait stays at 64.
    const int seconds = 1 << std::min(kMaxDoublings, ++retryAttempt);
    host.After(std::string(kind.retryCall), static_cast<float>(seconds), [this] { Load(); });
}

void FullScreenAd::OnClicked(const AdInfo& ad) const {
    Log(kind.clickEvent);
    const int count = MaxBaseAdManager::Count(kind.clickCountKey);
    BaseEventManager::TrackThinkingData(kind.clickEvent, Pairs{"network", ad.networkName, "count", count});
}

void FullScreenAd::ReportDisplayFailed(const AdInfo& ad, const AdError& error) const {
    Log(kind.showFailedEvent, error.code);
    // `Count` moves the stored number on with each call, so it is asked just once per report.
    const int count = MaxBaseAdManager::Count(kind.failCountKey);
    BaseEventManager::TrackThinkingData(kind.showFailedEvent,
                                        Pairs{"network", ad.networkName, "count", count, "error", error.message});
}

}  // namespace orvandel
