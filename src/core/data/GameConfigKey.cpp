/*
 * Supplies the constants that are known only at run time. Each call looks its setting up again and
 * returns a new string, so nothing is cached here and a caller may keep or change what it gets.
 */
#include "core/data/GameConfigKey.h"

#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/storage/Value.h"

namespace orvandel::GameConfigKey {
namespace {

std::string Setting(std::string_view name) { return App::Settings()[name].AsString(); }

std::string ApiBase(std::string_view name) {
    // Closing slashes go, so that a path can be appended directly: "host//" becomes "host". An
    // empty setting stays empty.
    std::string base = Setting(name);
    while (base.ends_with('/')) base.pop_back();
    return base;
}

}  // namespace

std::string kAPIURL() { return ApiBase("api_url"); }
std::string kTeamAPIURL() { return ApiBase("team_api_url"); }

std::string PrivacyURL() { return Setting("privacy_url"); }
std::string TermsURL() { return Setting("terms_url"); }
std::string SupportURL() { return Setting("support_url"); }
std::string MailURL() { return Setting("support_mail"); }
std::string LevelURLHead() { return Setting("level_url_head"); }
std::string LoopLevelURLHead() { return Setting("loop_level_url_head"); }
std::string DynamicDifficultyCoefficientURL() { return Setting("coefficient_url"); }

std::string kAppsFlyerDevKey() { return Setting("attribution_key"); }
std::string kApplovinSdkKey() { return Setting("ad_key"); }
std::string MaxRewardedAdUnitId() { return Setting("rewarded_ad_unit"); }
std::string MaxInterstitialAdUnitId() { return Setting("interstitial_ad_unit"); }
std::string MaxBannerAdUnitId() { return Setting("banner_ad_unit"); }

bool isLog() { return App::IsDeveloper(); }

// Owned by GameManager, so GameUserData asks for it at each use and does not store it as a
// constant.
int UnlockChessCount() { return GameManager::Instance().firstUnlockCount; }

}  // namespace orvandel::GameConfigKey
