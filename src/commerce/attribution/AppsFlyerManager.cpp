/*
 * Asks the attribution service where the install came from, keeps the first answer in the
 * preferences and reports it to analytics. Init registers the callbacks and loads what an earlier
 * run stored; OnAppLaunch then starts the wait, which an answer, a failure or a timer ends. These
 * outcomes meet in UpdateGlobalParams. A non-empty afStatus means that the matter is settled, and
 * later conversion answers are then only logged.
 */
#include "commerce/attribution/AppsFlyerManager.h"

#include <cmath>

#include "commerce/analytics/BaseEventManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/device/WallClock.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {
namespace {

using namespace GameConfigKey;

constexpr float kWaitSeconds = 15;

AttributionService& Attribution() { return *Services::Current().attribution; }

// A member of another type reads as an empty string, which the callers treat as no answer.
std::string TextOf(const Value& member) { return member.IsText() ? member.AsString() : ""; }

void ReportStatus(std::string_view status) {
    BaseEventManager::TrackIncludeTD(kEventAppsflyerTrackStatus, Pairs{"status", status});
}

}  // namespace

void AppsFlyerManager::Init() {
    if (std::exchange(isInit, true)) return;
    Attribution().Init(
        kAppsFlyerDevKey(), kAppId,
        {Bind<&AppsFlyerManager::onConversionDataSuccess>(*this), Bind<&AppsFlyerManager::onConversionDataFail>(*this),
         Bind<&AppsFlyerManager::onAppOpenAttribution>(*this),
         Bind<&AppsFlyerManager::onAppOpenAttributionFailure>(*this)});
    Attribution().Start();
    afStatus = App::Prefs().GetString(kAppsflyerStatus);
    afMediaSource = App::Prefs().GetString(kAppsflyerMedia);
    Log::Info("Stored attribution status: " + afStatus);
}

void AppsFlyerManager::OnAppLaunch(bool immediately) {
    // The order of the two tests matters: a call before Init returns without setting isRequesting,
    // so a later call can still start the wait.
    if (!isInit || std::exchange(isRequesting, true)) return;
    immediatelyUpdateConfig = immediately;
    if (!afStatus.empty()) return Log::Info("Attribution is known: " + afStatus);
    startTime = App::Clock().UtcNow();
    Attribution().Start();
    // A timeout takes the same path as a failure from the service. UpdateGlobalParams cancels this
    // timer when an answer comes first.
    After("didReceiveConversionDataTimeout", kWaitSeconds, [this] { onConversionDataFail("timeout"); });
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    Log::Info("Conversion data: " + conversionData);
    if (!afStatus.empty()) return;

    // An answer that comes before the wait began has taken no time.
    const TimeSpan waited = startTime ? App::Clock().UtcNow() - *startTime : TimeSpan{};
    // Rounds to the nearest whole second: 2.6 is reported as 3.
    const int64_t seconds = std::llrint(waited.TotalSeconds());
    BaseEventManager::Track(kEventAppsflyerTrackTime, {{"time_since_launch", seconds}});
    BaseEventManager::TrackThinkingData(kEventAppsflyerTrackTime, Pairs{"time", seconds});

    const Value data = ParseJson(conversionData).value_or(Value());
    afStatus = TextOf(data["af_status"]);
    afMediaSource = TextOf(data["media_source"]);
    if (!afStatus.empty()) App::Prefs().SetString(kAppsflyerStatus, afStatus);
    // "error" goes to analytics only. afStatus stays empty and nothing is stored for it, so the
    // next run waits for an answer again.
    ReportStatus(afStatus.empty() ? "error" : afStatus);
    if (!afMediaSource.empty()) App::Prefs().SetString(kAppsflyerMedia, afMediaSource);
    UpdateGlobalParams();
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    Log::Info("No conversion data: " + error);
    if (!afStatus.empty()) return;
    afStatus = "timeout";
    App::Prefs().SetString(kAppsflyerStatus, afStatus);
    ReportStatus(afStatus);
    UpdateGlobalParams();
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Log::Info("App-open attribution: " + attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Log::Info("No app-open attribution: " + error);
}

void AppsFlyerManager::UpdateGlobalParams() {
    // Without this the timer could still fire after an answer that carried no status, and settle
    // it as "timeout".
    CancelDelayed();
    // The flag outlives the run, so only the first outcome is reported here, for example as
    // "af=timeout".
    if (App::Prefs().GetInt(kAppsflyerFirstLogFlag) != 1) {
        App::Prefs().SetInt(kAppsflyerFirstLogFlag, 1);
        const Pairs status{"status", "af=" + afStatus};
        BaseEventManager::Track(kEventFirstViewParams, status);
        BaseEventManager::TrackThinkingData("appsflyer_first_track_status", status);
    }
    // Comes last, when the preferences already hold whatever was learned.
    if (!immediatelyUpdateConfig) GlobalConfig::Instance().UpdateConfig();
}

}  // namespace orvandel
