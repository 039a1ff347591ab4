#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/data/StoredKeys.h"

/// The application's constants. Those written as functions come from the settings file, and are empty without it.
/// Those marked "unread" complete the table of constants that the game has always carried, but no rule reads them:
/// changing one changes nothing.
namespace orvandel::GameConfigKey {

/// The two bases of the game server: scheme and host, without a closing "/".
std::string kAPIURL();
std::string kTeamAPIURL();

std::string PrivacyURL();
std::string TermsURL();
std::string SupportURL();  // unread
std::string MailURL();
std::string LevelURLHead();                                   // unread
std::string LoopLevelURLHead();                               // unread
std::string DynamicDifficultyCoefficientURL();                // unread
inline constexpr std::string_view LevelURLEnd = ".json";      // unread
inline constexpr std::string_view LoopLevelURLEnd = ".json";  // unread

std::string kAppsFlyerDevKey();
std::string kApplovinSdkKey();
std::string MaxRewardedAdUnitId();
std::string MaxInterstitialAdUnitId();
std::string MaxBannerAdUnitId();
inline constexpr std::string_view MaxMrecAdUnitId;  // unread

inline constexpr std::string_view kAppId = "7301500426";
inline constexpr std::string_view kAppBundleId = "com.orvandel.app";

inline constexpr bool isDEV = false;
/// Whether more than errors reach the log: on with `--developer`.
bool isLog();

/// How many object models are unlocked from the start.
int UnlockChessCount();

// Coins and the piggy bank.
inline constexpr int InitCoins = 120;
inline constexpr int PropPrice = 100;  // unread
inline constexpr int PiggyBankCanPurchase = 300;
inline constexpr int PiggyBankMaxCoins = 600;
inline constexpr int PiggyBankEachLevel = 50;
inline constexpr int CollectGoalReward = 1;  // unread
inline constexpr std::array BoxGiftWeight{1, 1, 1};

// Levels and boosters.
inline constexpr int mapCount = 21;             // unread
inline constexpr float ChessAnimaTime = 0.2f;   // unread
inline constexpr float BoardNormalWidth = 916;  // unread
inline constexpr int AutoTipLevel = 10;         // unread
inline constexpr int AutoTipTime = 8;
inline constexpr int AutoFanTime = 10;
inline constexpr int ChessItemFreezeTime = 10;
inline constexpr int UnlockChessShowLevel = 3;  // unread
inline constexpr int UnlockWindLevel = 4;
inline constexpr int UnlockTipLevel = 7;

// Difficulty.
inline constexpr float playerLevelCoefficient = 1;
inline constexpr float playerLevelCoefficient_Min = 0.5f;
inline constexpr float playerLevelCoefficient_Max = 10;
inline constexpr int successfulEliminationCount = 5;
inline constexpr float defeatUsedTimeLimit = 30;
inline constexpr float minimumTimerRatio = 0.8f;

// Ads and offers. The durations and edge times are hours.
inline constexpr int RestartByAD_BoxOutTimeSpin = 8;   // unread
inline constexpr int RestartByAD_TimeOutTimeSpin = 8;  // unread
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
inline constexpr int AvatarCount = 13;  // unread
inline constexpr int FrameCount = 13;

// Preference keys, kept with every other stored key in `StoredKeys`.
inline constexpr std::string_view LOCALKEY_LevelBox = StoredKeys::LevelBox;
using StoredKeys::NotFirstPlay;
using StoredKeys::TodayCanPickCoinsCount;
inline constexpr std::string_view RestartByAD_BoxOutKey = StoredKeys::RestartByAdBoxOut;
inline constexpr std::string_view RestartByAD_TimeOutKey = StoredKeys::RestartByAdTimeOut;
inline constexpr std::string_view kAppsflyerFirstLogFlag = StoredKeys::AppsflyerFirstLogFlag;
inline constexpr std::string_view kAppsflyerStatus = StoredKeys::AppsflyerStatus;
inline constexpr std::string_view kAppsflyerMedia = StoredKeys::AppsflyerMedia;
inline constexpr std::string_view kAppsflyerFinished = StoredKeys::AppsflyerFinished;  // unread

/// What `LOCALKEY_LevelBox` reads as until it is stored: the level of the first level chest.
inline constexpr int kFirstLevelBox = 5;

// Analytics events.
inline constexpr std::string_view kEventAppsflyerTrackStatus = "appsflyer_track_status";
inline constexpr std::string_view kEventAppsflyerTrackTime = "appsflyer_track_time";
inline constexpr std::string_view kEventFirstViewParams = "first_view_params";
/// Reports the win or loss streak that is stored under the same name.
inline constexpr std::string_view kEventPassFailCount = StoredKeys::PassFailCount;
inline constexpr std::string_view kEventLoadingTime = "loading_time";  // unread

// Files in the data folder.
using StoredKeys::ActivityCachePath;
using StoredKeys::AvatarCachePath;      // unread
using StoredKeys::BattlePassCachePath;  // unread
using StoredKeys::BuffCachePath;
using StoredKeys::DynamicDifficultyCachePath;
using StoredKeys::GameCachePath;
using StoredKeys::GameInfoPath;
using StoredKeys::GlobalConfigPath;
using StoredKeys::GuideConfigPath;
using StoredKeys::LeaderboardCachePath;
using StoredKeys::LoopLevelCachePath;
using StoredKeys::MapCachePath;
using StoredKeys::PlayInfoPath;
using StoredKeys::TaskCachePath;

}  // namespace orvandel::GameConfigKey
