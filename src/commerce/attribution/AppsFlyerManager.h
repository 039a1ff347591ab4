#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/device/DateTime.h"

namespace orvandel {

/// Learns, once for each installation, how the player came to the game. The answer goes into the preferences, from
/// where requests and analytics take it.
class AppsFlyerManager final : public Singleton<AppsFlyerManager> {
public:
    void Init();
    /// Once a run: without a stored status, waits a while for one. Unless `immediately`, its arrival refreshes the
    /// remote configuration.
    void OnAppLaunch(bool immediately);

    void onConversionDataSuccess(const std::string& conversionData);
    /// Settles the status as "timeout", for good.
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    /// Both are empty while unknown.
    std::string afStatus, afMediaSource;

private:
    void UpdateGlobalParams();

    /// When this run began to wait, in UTC.
    std::optional<DateTime> startTime;
    bool isInit = false;
    bool isRequesting = false;
    bool immediatelyUpdateConfig = false;
};

}  // namespace orvandel
