#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace orvandel {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
    std::string networkName;
    std::string networkPlacement;
    /// In US dollars.
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What becomes of the ads of one format. Raised on the main thread, and never inside the call that asked.
struct AdEvents {
    Event<const AdInfo&> loaded, displayed, clicked, hidden, rewardReceived, revenuePaid;
    Event<const AdError&> loadFailed;
    Event<const AdInfo&, const AdError&> displayFailed;
};

/// Finds ads and shows them.
class AdService {
public:
    virtual ~AdService() = default;

    /// Nothing loads before `done`.
    virtual void Initialize(std::string_view key, Callback<> done) = 0;
    virtual std::string CountryCode() const = 0;
    /// Of the last ad that the unit loaded.
    virtual std::optional<AdInfo> GetAdInfo(std::string_view unit) const = 0;

    // Interstitial and rewarded ads. Each showing uses up the ad that was loaded, and ends hidden or failed.
    virtual void Load(AdFormat format, std::string_view unit) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unit) const = 0;
    virtual void Show(AdFormat format, std::string_view unit, std::string_view placement) = 0;

    /// At the bottom centre, hidden at first. It loads by itself.
    virtual void CreateBanner(std::string_view unit) = 0;
    virtual void SetBannerShown(std::string_view unit, bool shown) = 0;

    AdEvents& EventsOf(AdFormat format) { return events[static_cast<size_t>(format)]; }

private:
    std::array<AdEvents, 3> events;
};

}  // namespace orvandel
