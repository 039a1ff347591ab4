#pragma once

#include "commerce/flags/FirebaseAb.h"
#include "core/Singleton.h"

namespace orvandel {

/// The feature flags: some settled for good, the others by the player's test groups.
class ABTestManger : public Singleton<ABTestManger> {
public:
    static constexpr std::string_view def = FirebaseAb::def;

    /// The wind booster takes the place of the freeze booster.
    static bool IsShowFan() { return true; }
    static bool UsePopConfig() { return true; }
    /// The lucky spin opens by itself.
    static bool IsShowSpin() { return false; }
    static bool IsNewLevelSuccess() { return false; }
    /// A booster can be had for watching an ad.
    static bool IsAdFreeProp() { return true; }

    /// Interstitials in the middle of a level.
    static bool IsInterstitialAdPlan4070() { return IsOptedIn("inter_00_47"); }
    /// Interstitials begin at a later level.
    static bool IsInterstitialAdPlanLevel() { return IsOptedIn("inter_3_10"); }
    /// The first interstitial of a day is skipped.
    static bool IsInterstitialAdPlanFirst() { return IsOptedIn("inter_first_pop_nopop"); }
    static bool IsRemoveAdDesc1() { return IsInControlGroup("remove_ad_desc"); }
    /// A lack of coins shows an offer before the shop.
    static bool IsItemFirst() { return IsInControlGroup("is_item_first"); }

private:
    static bool IsOptedIn(const std::string& key) { return FirebaseAb::GetValue("1.4.16", key) == "true"; }
    static bool IsInControlGroup(const std::string& key) {
        const std::string group = FirebaseAb::GetValue("1.4.14", key);
        return group == "false" || group == def;
    }
};

}  // namespace orvandel
