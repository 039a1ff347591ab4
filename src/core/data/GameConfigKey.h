#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/StoredKeys.h"

/// The application's constants. Those written as functions come from the settings file, and are empty without it.
namespace orvandel::GameConfigKey {

/// The two bases of the game server: scheme and host, without a closing "/".
std::string kAPIURL();
std::string kTeamAPIURL();

std::string PrivacyURL();
std::string TermsURL();
std::string MailURL();

std::string kAppsFlyerDevKey();
std::string kApplovinSdkKey();
std::string MaxRewardedAdUnitId();
std::string MaxInterstitialAdUnitId();
std::string MaxBannerAdUnitId();

inline constexpr std::string_view kAppId = "7301500426";
inline constexpr std::string_view kAppBundleId = "com.orvandel.app";

inline constexpr bool isDEV = false;
/// Whether more than errors reach the log: on with `--developer`.
bool isLog();

/// How many object models are unlocked from the start.
int UnlockChessCount();

// Coins and the piggy bank.
inline constexpr int InitCoins = 120;
inline constexpr int PiggyBankCanPurchase = 300;
inline constexpr int PiggyBankMaxCoins = 600;
inline constexpr int PiggyBankEachLevel = 50;
inline constexpr std::array BoxGiftWeight{1, 1, 1};

// Ads and offers. The durations and edge times are hours.
inline constexpr float PreShowAdTipTime = 1;
inline constexpr int RemoveAdsX = 3;
inline constexpr int RemoveAdsY = 2;
inline constexpr int RemoveAdsZ = 10;
inline constexpr int NewComeDuration = 4;
inline constexpr int AdvanceDuration = 8;
inline constexpr int EdgeTimeX = 8;
inline constexpr int EdgeTimeY = 36;

// The lucky spin.
inline constexpr int SpinIntervalTime = 5;
inline constexpr int SpinNeedLevelCount = 1;
inline constexpr int SpinUseNeedCount = 2;
inline constexpr int SpinStageThreeCount = 50;
inline constexpr int SpinStageSixCount = 100;
inline constexpr std::array SpinItemWeight{1, 1, 2, 2, 2, 2};

// Online play.
inline constexpr int kTimeOut = 10;
inline constexpr int TeamMaxMemberCount = 50;

// Preference keys, kept with every other stored key in `StoredKeys`.
inline constexpr std::string_view LOCALKEY_LevelBox = StoredKeys::LevelBox;
using StoredKeys::NotFirstPlay;
using StoredKeys::TodayCanPickCoinsCount;
inline constexpr std::string_view RestartByAD_BoxOutKey = StoredKeys::RestartByAdBoxOut;
inline constexpr std::string_view RestartByAD_TimeOutKey = StoredKeys::RestartByAdTimeOut;
inline constexpr std::string_view kAppsflyerFirstLogFlag = StoredKeys::AppsflyerFirstLogFlag;
inline constexpr std::string_view kAppsflyerStatus = StoredKeys::AppsflyerStatus;
inline constexpr std::string_view kAppsflyerMedia = StoredKeys::AppsflyerMedia;

/// What `LOCALKEY_LevelBox` reads as until it is stored: the level of the first level chest.
inline constexpr int kFirstLevelBox = 5;

// Analytics events.
inline constexpr std::string_view kEventAppsflyerTrackStatus = "appsflyer_track_status";
inline constexpr std::string_view kEventAppsflyerTrackTime = "appsflyer_track_time";
inline constexpr std::string_view kEventFirstViewParams = "first_view_params";
/// Reports the win or loss streak that is stored under the same name.
inline constexpr std::string_view kEventPassFailCount = StoredKeys::PassFailCount;

// Files in the data folder.
using StoredKeys::ActivityCachePath;
using StoredKeys::GlobalConfigPath;
using StoredKeys::PlayInfoPath;

}  // namespace orvandel::GameConfigKey
