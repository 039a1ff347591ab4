#pragma once

#include <string>
#include <string_view>

#include "core/data/StoredKeys.h"
#include "engine/storage/OrderedMap.h"

namespace orvandel {

struct AdInfo;

/// Tells app analytics what the player's ads earn: each impression, each full cent, and the day's thresholds that the
/// remote configuration sets for the player's country. Amounts are US dollars.
class TaiChiEvenetManager {
public:
    static constexpr std::string_view totalKey = StoredKeys::TotalRevenue;
    static constexpr std::string_view currentKey = StoredKeys::CurrentRevenue;
    static constexpr std::string_view markOneDayKey = StoredKeys::RevenueDay;

    /// A day ends only here, so a run that goes on past midnight keeps adding to the old one.
    void Init();
    void AddRevenue(double revenue, const std::string& countryCode, const AdInfo& adInfo);

private:
    static void ReportTotalEvent(double oldValue, double newValue, const OrderedMap<std::string, float>& stepDic);
    void ReportCurrentEvent(double value);

    double totalRevenue = 0;
    /// What has not been reported as a full cent yet.
    double currentRevenue = 0;
};

}  // namespace orvandel
