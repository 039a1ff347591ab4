#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdService.h"

namespace orvandel {

/// What interstitial and rewarded ads do alike: keep an ad loaded, and report loads, clicks and failures.
class FullScreenAd {
public:
    struct Kind {
        AdFormat format;
        std::string (*unit)();
        std::string_view initEvent, loadEvent, loadedEvent, loadFailedEvent, clickEvent, showFailedEvent;
        std::string_view clickCountKey, failCountKey;
        /// The name of the delayed call that tries again.
        std::string_view retryCall;
    };

    /// `host` owns the subscriptions and the retries.
    FullScreenAd(Component& host, const Kind& kind) : host(host), kind(kind) {}

    /// Starts loading. The host listens for the ends of a showing itself, and loads the next ad then.
    void Init();
    void Load();
    bool IsReady() const;
    void Show(std::string_view placement = {});
    AdEvents& Events() const;

    void Log(std::string_view eventName, int errorCode = 0) const;
    void ReportDisplayFailed(const AdInfo& ad, const AdError& error) const;
    std::string NetworkName() const;

private:
    void OnLoadFailed(const AdError& error);
    void OnClicked(const AdInfo& ad) const;

    Component& host;
    const Kind& kind;
    /// Failed loads in a row.
    int retryAttempt = 0;
};

}  // namespace orvandel
