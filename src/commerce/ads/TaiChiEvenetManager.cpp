/*
 * Adds up ad revenue and turns it into app-analytics events. Init must run before the first
 * AddRevenue, since it restores the two running sums from preferences, or drops them on a new day.
 * AddRevenue then moves both sums, lets them trigger their reports and writes them back; a country
 * without an entry in the configuration gets only the impression event.
 */
#include "commerce/ads/TaiChiEvenetManager.h"

#include <fmt/format.h>

#include <cmath>

#include "commerce/analytics/BaseEventManager.h"
#include "core/config/GlobalConfig.h"
#include "core/util/CommonUtil.h"
#include "services/Services.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {
namespace {

/// In single precision it is a hair under a cent, so ten tenths of a cent reach it.
constexpr float kCent = 0.01f;

// The sums are stored as text, which keeps the full double. An infinity or NaN read back becomes
// 0, as it would otherwise spoil the sums built on it.
double ReadAmount(std::string_view key) {
    const double amount = Value(App::Prefs().GetString(key, "0")).AsDouble();
    return std::isfinite(amount) ? amount : 0;
}

void Report(std::string_view eventName, Value amount, const Value& details = {}) {
    if (!*BaseEventManager::firebaseEnable) return;
    Value params = {{"value", std::move(amount)}, {"currency", "USD"}};
    for (const auto& [key, value] : details.Members()) params[key] = value;
    Services::Current().appAnalytics->LogEvent(eventName, params);
}

}  // namespace

void TaiChiEvenetManager::Init() {
    if (CommonUtil::CheckIsNewDay(markOneDayKey)) {
        App::Prefs().DeleteKey(totalKey);
        App::Prefs().DeleteKey(currentKey);
    }
    CommonUtil::NoteNewDay(markOneDayKey);
    totalRevenue = ReadAmount(totalKey);
    currentRevenue = ReadAmount(currentKey);
}

void TaiChiEvenetManager::AddRevenue(double revenue, const std::string& countryCode, const AdInfo& adInfo) {
    const auto& countries = GlobalConfig::Instance().data.taichi;
    if (const auto country = countries.find(countryCode); country != countries.end()) {
        ReportTotalEvent(totalRevenue, totalRevenue + revenue, country->second);
        totalRevenue += revenue;
        currentRevenue += revenue;
        // Runs before the sums are stored, so a reset to 0 is stored too and the same revenue does
        // not count again after a restart.
        ReportCurrentEvent(currentRevenue);
        App::Prefs().SetString(totalKey, fmt::to_string(totalRevenue));
        App::Prefs().SetString(currentKey, fmt::to_string(currentRevenue));
    }
    Report("Ad_Impression_Revenue", revenue,
           {{"adNetwork", adInfo.networkName}, {"adFormat", adInfo.networkPlacement}});
}

// Of several thresholds that one impression crosses, only the lowest is reported, and of equal ones the first.
void TaiChiEvenetManager::ReportTotalEvent(double oldValue, double newValue,
                                           const OrderedMap<std::string, float>& stepDic) {
    const std::pair<std::string, float>* lowest = nullptr;
    for (const auto& step : stepDic) {
        // Open below and closed above, so a threshold that is hit exactly counts once. Going from
        // 0.01 to 0.06 with steps at 0.02 and 0.05 crosses both and sends 0.02.
        const bool crossed = oldValue < step.second && step.second <= newValue;
        if (crossed && (!lowest || step.second < lowest->second)) lowest = &step;
    }
    if (lowest) Report("AdLTV_OneDay_Top" + lowest->first + "Percent", lowest->second);
}

void TaiChiEvenetManager::ReportCurrentEvent(double value) {
    // The whole sum goes out and no remainder is carried over: 0.007 plus 0.005 reports 0.012 and
    // starts again from 0.
    if (value < kCent) return;
    Report("Total_Ads_Revenue_001", value);
    currentRevenue = 0;
}

}  // namespace orvandel
