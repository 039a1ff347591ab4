#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/StoredKeys.h"
#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

namespace orvandel {

class ShopPanel;

/// Beside each `ShopPanel`: the timers and counters of the coins that cost nothing. They live in the preferences
/// alone, so that two shops can never disagree and pay twice.
class ShopPanelModel final : public Component {
public:
    static constexpr int kFreeCoins = 20, kFreeCoinHours = 6;
    static constexpr int kAdCoins = 10, kAdsADay = 10, kAdPauseSeconds = 120;
    static constexpr std::string_view adCDTimeKey = StoredKeys::ShopAdTime;
    static constexpr std::string_view Formact = "yyyy-MM-dd-HH-mm-ss";

    static bool CanPickFreeCoins();
    /// The time until the next free coins.
    static TimeSpan CanGetFreeCoinTime();
    static void OnFreeCoinsPicked();

    /// The coin ads that are left today.
    static int GetCoinsByADTimes();
    static void SetCoinsByADTimes(int count);
    static bool CanWatchAd();
    static std::string WatchAdTimeString();
    /// The time until midnight.
    static TimeSpan CanPickNewCoins();
    void PlayRewardVideoToAddCoins();
    static void OnRewardVideoComplete_AddCoins();

    static std::string DataTimeToString(DateTime date) { return date.Format(Formact); }
    /// Nothing for a text that is no date.
    static std::optional<DateTime> StringToDataTime(std::string text);

private:
    void OnCreate() override;

    static DateTime canPickFreeCoinTime();
};

}  // namespace orvandel
