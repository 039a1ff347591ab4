/*
 * Holds the texts under which saved values and files are found, grouped by area, and checks them
 * while the program is compiled. Nothing here runs in the game itself. A whole key has to be
 * entered twice, once as a constant and once in kAll, because the checks at the end see only what
 * the arrays list. The beginnings of experiment keys, which are completed at run time, stand in
 * kPrefixes instead. Keys from ServiceKeys are listed in kAll too, so a clash between the two
 * headers also stops the build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "services/ServiceKeys.h"

/// Every key the game keeps in `prefs.db` and every record file in the data folder, spelt once. A player's saved data
/// is found again by these exact texts: a name here may change, its text never.
namespace orvandel::StoredKeys {

// Start, login and the player record.
inline constexpr std::string_view NotFirstPlay = "FirstPlay";
inline constexpr std::string_view LastInitTime = "LAST_INIT_TIME";
inline constexpr std::string_view LevelIndex = "Level-Index";
// GameUserData tests whether this key exists and ignores its value. Storing 0 would therefore
// still count as a chosen name; only deleting the key undoes the mark.
inline constexpr std::string_view MarkSetName = "MarkSetTeamName";
// Also a mark by presence. GameUserData::OnRegistered restores the player's progress while it
// exists and deletes it once the record is saved.
inline constexpr std::string_view RestoreDue = "RestoreFromServer";
inline constexpr std::string_view CheckTeam = "CheckTeam";
inline constexpr std::string_view TipStock = "current_tip_stock";
inline constexpr std::string_view FreezeStock = "current_freeze_stock";
inline constexpr std::string_view FanStock = "current_fan_stock";
inline constexpr std::string_view MagnetStock = "current_magnet_stock";

// Rewards that are won and wait to be claimed.
inline constexpr std::string_view ActivityOwedReward = "activity_owed_reward";
// The entries of OwedReward hold JSON with coins, tip, freeze and star. An entry that exists is an
// open debt, and paying it deletes the entry. Sharing one key between two kinds would merge their
// debts, and cancelling one would wipe out the other.
inline constexpr std::string_view LevelOwedReward = "level_owed_reward";
inline constexpr std::string_view SpinOwedPrize = "spin_owed_prize";
inline constexpr std::string_view ContinueOwedPrice = "continue_owed_price";
/// Claims of what the server hands out once, from before they are sent until their answer is credited.
inline constexpr std::string_view ServedClaims = "served_claims";
/// The player's record as a batch of these values left it, until its file holds it too.
inline constexpr std::string_view PlayInfoUnwritten = "unwritten_user_info";
/// The digest of the file that the waiting record was kept to replace.
inline constexpr std::string_view PlayInfoUnwrittenOver = "unwritten_user_info_over";

// Coins, chests and the home page.
inline constexpr std::string_view Coins = "LOCALKEY_COINS";
// The text of Coins, LOCALKEY_COINS, is also the name of another constant near the end of the key
// list, whose own text is LOCAL_COINS. Using that constant in place of Coins would compile, but
// reach a different entry.
inline constexpr std::string_view TotalCoins = "LOCALKEY_TOTAL_COINS";
inline constexpr std::string_view PiggyBankCoins = "LOCALKEY_PIGGYBANK_COINS";
inline constexpr std::string_view LevelBox = "CanPick-Level";
inline constexpr std::string_view StarBox = "CanPick-Star";
// This text begins with the whole text of StarBox, and LevelBoxLastProgress extends LevelBox in
// the same way. That is allowed, since entries are told apart by their full text and only the
// beginnings in kPrefixes are reserved.
inline constexpr std::string_view StarBoxLast = "CanPick-Star-Last";
inline constexpr std::string_view LevelBoxLastProgress = "CanPick-Level-Last-Progress";
// Name and text point in opposite directions here and in StarBoxAnnounced: the name speaks of
// something done, the text of a first time. Look at the code that reads the value before deciding
// what a set value means.
inline constexpr std::string_view LevelBoxAnnounced = "isFirstCanOpenLevelTreasure";
inline constexpr std::string_view StarBoxAnnounced = "isFirstCanOpenStarTreasure";
// Shares its first seven characters with TestEnteredPrefix and parts from it at the eighth, U
// against A, so the prefix check accepts it. A text such as IsFirstAB_Party would stop the build.
inline constexpr std::string_view FirstUnlockParty = "IsFirstUnlockParty";
inline constexpr std::string_view PiggyShown = "isFirstCanBuyPiggyBank";
inline constexpr std::string_view PiggyShowings = "IsOpenPiggyAnimCount";
inline constexpr std::string_view LastRewardIndex = "lastRewardIndexKey";
inline constexpr std::string_view VipPickDay = "VIPPickDay";
inline constexpr std::string_view SliderLastValues = "lastValues";
inline constexpr std::string_view LifeCount = "user_left_count";
inline constexpr std::string_view LifeFullTime = "user_left_full_time";
inline constexpr std::string_view Light = "LightControllerLightKey";
// The text has a capital M that the name lacks. Comparison is by exact characters, so the text
// cannot be rebuilt from the name.
inline constexpr std::string_view PlayZumaDay = "PlayZuMaDay";
inline constexpr std::string_view BoosterAdButton = "AdButtonKey";

// The lucky spin.
inline constexpr std::string_view SpinFirst = "SpinControllerFiristKey";
// Separate from ShopLastLoginDay, whose text is lastLoginDay. Writing one leaves the other as it
// was, so neither can stand in for the other.
inline constexpr std::string_view SpinLastLoginDay = "LastLoginDayKey";
inline constexpr std::string_view TodaySpinCount = "TodaySpinCountKey";
inline constexpr std::string_view AllSpinCount = "AllSpinCountKey";
inline constexpr std::string_view HasSurprisedUp = "HasSurprisedUpKey";

// A level and its end.
inline constexpr std::string_view FirstUseTip = "first_use_tip";
// An entry of its own beside FirstUseTip, whose text it extends. Setting or deleting one does not
// affect the other.
inline constexpr std::string_view FirstUseTipNew = "first_use_tip_new";
inline constexpr std::string_view FirstUseFreeze = "first_use_freeze";
inline constexpr std::string_view FirstUseRecall = "first_use_recall";
inline constexpr std::string_view FirstUseWind = "first_use_wind";
inline constexpr std::string_view LightHelp = "LightHelpKey";
inline constexpr std::string_view ResurgenceTime = "ResurgenceTimeKey";
inline constexpr std::string_view CircleHelp = "CircleHelpKey";
inline constexpr std::string_view CircleHelpLogEventTime = "CircleHelpLogEventTimeKey";
inline constexpr std::string_view FirstCoin = "FirstCoin";
inline constexpr std::string_view PassFailCount = "pass_fail_count";
inline constexpr std::string_view FailedCount = "FaildCountKey";
inline constexpr std::string_view NoAdCount = "NO_AD_COUNT";
inline constexpr std::string_view LookAdsTodayDoubleStar = "LookAdsTodyDoubleStar";
inline constexpr std::string_view RestartByAdBoxOut = "RestartByAD_BoxOutKey_New";
// The ending _New is part of the text here and in RestartByAdBoxOut. Without it the lookup would
// go to another entry and miss the value already stored.
inline constexpr std::string_view RestartByAdTimeOut = "RestartByAD_TimeOutKey_New";
inline constexpr std::string_view LevelCoefficient = "levelCoefficientKey";
inline constexpr std::string_view LevelMessage = "levelMessageKey";

// The shop, offers and ads.
inline constexpr std::string_view TodayCanPickCoinsCount = "TodayCanPickCoinsCount";
inline constexpr std::string_view FreeCoinTime = "canPickFreeCoinTime";
inline constexpr std::string_view ShopLastLoginDay = "lastLoginDay";
inline constexpr std::string_view ShopAdTime = "Shop_Ad_Time_key";
// The name speaks of a count and the text of a yes or no. The text only identifies the entry; the
// type of the value is settled by the code that reads and writes it.
inline constexpr std::string_view PayCount = "Is_Pay_User";
inline constexpr std::string_view LastPayTime = "Last_Pay_Time";
/// Set while a membership that the player took from its popup waits to be granted with its welcome gift.
inline constexpr std::string_view VipWanted = "vip_want_buy";
inline constexpr std::string_view ShowNewGiftTime = "Gift_ShowNewGiftTime";
inline constexpr std::string_view ShowAdvanceGiftTime = "Gift_ShowAdvanceGiftTime";
inline constexpr std::string_view BuyNewComeTime = "Gift_BuyNewComeTime";
inline constexpr std::string_view BuyAdvanceTime = "Gift_BuyAdvanceTime";
inline constexpr std::string_view GiftShowCount = "Gift_ShowCount";
inline constexpr std::string_view InterCount = "Inter_Count";
inline constexpr std::string_view InterFailCount = "Inter_Fail_Count";
// The odd letter order in Cilck belongs to the key, here and in RewardClickCount. Tidying it up
// would make existing counts unreachable, and they would start again from their default.
inline constexpr std::string_view InterClickCount = "Inter_Cilck_Count";
inline constexpr std::string_view InterTodayFirst = "Inter_Today_First";
inline constexpr std::string_view BannerCount = "Banner_Count";
inline constexpr std::string_view LastAdTime = "last_ad_time";
inline constexpr std::string_view RewardShowCount = "Reward_Show_Count";
inline constexpr std::string_view RewardCount = "Reward_Count";
inline constexpr std::string_view RewardFailCount = "Reward_Fail_Count";
inline constexpr std::string_view RewardClickCount = "Reward_Cilck_Count";
inline constexpr std::string_view TotalRevenue = "TotalRevenueKey";
inline constexpr std::string_view CurrentRevenue = "CurrentRevenueKey";
// Name and text have little in common, so a search of stored data has to use TaiChiDayKey.
inline constexpr std::string_view RevenueDay = "TaiChiDayKey";

// Attribution, analytics and flags.
inline constexpr std::string_view AppsflyerFirstLogFlag = "kUDKAppsflyerFirstLogFlag";
inline constexpr std::string_view AppsflyerStatus = "kUDKAppsflyerStatus";
inline constexpr std::string_view AppsflyerMedia = "kUDKAppsflyerMedia";
inline constexpr std::string_view AppsflyerFinished = "kUDKAppsflyerFinished";
inline constexpr std::string_view LastOpenTime = "LAST_OPEN_TIME";
inline constexpr std::string_view InstallTime = "INSTALL_TIME";
inline constexpr std::string_view TodayFirstOpenTime = "TODAY_FIRST_OPEN_TIME";
inline constexpr std::string_view ThisOpenTime = "THIS_OPEN_TIME";
inline constexpr std::string_view TodayOpenTimes = "TODAY_OPEN_TIMES";
// Mixed case, unlike its neighbours: All_OPEN_TIMES and ALL_OPEN_TIMES would be two different
// entries.
inline constexpr std::string_view AllOpenTimes = "All_OPEN_TIMES";
inline constexpr std::string_view TodayStayTime = "TODAY_STAY_TIME";
inline constexpr std::string_view SevenAlready = "SEVEN_ALREADY";
inline constexpr std::string_view TwoHourInDay = "TWO_HOUR_IN_DAY";
inline constexpr std::string_view OneHalfHourInDay = "ONE_HALF_HOUR_IN_DAY";
inline constexpr std::string_view OneHourInDay = "ONE_HOUR_IN_DAY";
inline constexpr std::string_view FinishedTests = "firebase_ab_finish";
/// Prefixes: an experiment's key follows them.
inline constexpr std::string_view TestResultPrefix = "ABResult_";
// For an experiment with the key x, the entries are ABResult_x and IsFirstAB_x. Since x is not
// known when the program is built, these two cannot be listed in kAll; NoneBeginsWithAPrefix
// reserves everything that starts with them instead.
inline constexpr std::string_view TestEnteredPrefix = "IsFirstAB_";

// Settings.
inline constexpr std::string_view Sound = "isSoundEnabled";
inline constexpr std::string_view Music = "isMusicEnabled";
inline constexpr std::string_view Vibration = "isVibrationEnabled";

// Tournaments, activities and teams.
inline constexpr std::string_view ShowActivity = "isShowActivity";
inline constexpr std::string_view ActivityEndTime = "activity_end_time";
inline constexpr std::string_view ActivityShow = "activity_show";
inline constexpr std::string_view ActivityRefreshMark = "activity_refresh_mark";
inline constexpr std::string_view LocalActivityList = "LocalActivityListKey";
inline constexpr std::string_view PlayerTeam = "GetPlayerTeamKey";
inline constexpr std::string_view TeamWaiting = "MarkWattingKey";
inline constexpr std::string_view TeamLastRequestTime = "LastRequestTimeKey";
inline constexpr std::string_view TeamLastChatTime = "LastChatTimeKey";

// Files in the data folder. The two remote tables are stems: a version and ".json" follow.
inline constexpr std::string_view PlayInfoPath = "/userInfo.dat";
// The record, its copy and the damaged file differ only in their endings. They need three distinct
// names, as writing one over another would lose the very data that the extra file is there to
// keep.
inline constexpr std::string_view PlayInfoCopyPath = "/userInfo.dat.bak";
inline constexpr std::string_view PlayInfoDamagedPath = "/userInfo.dat.bad";
inline constexpr std::string_view GlobalConfigPath = "/GlobalConfig.dat";
inline constexpr std::string_view ActivityCachePath = "/ActivityCache.dat";
// This path and the three after it lead into a subfolder named data, while the other caches lie
// directly in the data folder. The subfolder has to exist before a file can be created in it.
inline constexpr std::string_view GameCachePath = "/data/GamePreviousSessionData.dat";
inline constexpr std::string_view GameInfoPath = "/data/GameEventInfoData.dat";
inline constexpr std::string_view DynamicDifficultyCachePath = "/data/DynamicDifficultyRemote";
// The checks compare this stem and not the finished file name. For a version 7, the name would end
// in LoopLevelRemote, then the version, then .json.
inline constexpr std::string_view LoopLevelCachePath = "/data/LoopLevelRemote";
inline constexpr std::string_view GuideConfigPath = "/GuideConfig.dat";
inline constexpr std::string_view BuffCachePath = "/BuffCache.dat";
inline constexpr std::string_view TaskCachePath = "/TaskCache.dat";
inline constexpr std::string_view MapCachePath = "/MapCache.dat";
inline constexpr std::string_view AvatarCachePath = "/AvatarCache.dat";
inline constexpr std::string_view BattlePassCachePath = "/BattlePassCache.dat";
inline constexpr std::string_view LeaderboardCachePath = "/LeaderboardCache.dat";

// Unused: named long ago and never read or written, held here so that no new key takes their texts.
inline constexpr std::string_view LOCALKEY_COINS = "LOCAL_COINS";
// These constants stay in kAll like those in use. A new key with the text LEVEL_PLAYED, once
// listed there, would therefore fail the build.
inline constexpr std::string_view LOCALKEY_LAST_LEVEL = "LEVEL_PLAYED";
inline constexpr std::string_view LOCALKEY_VIP = "VIP_CACHEKEY";
inline constexpr std::string_view LOCALKEY_SOUNDON = "SOUND_ON";
inline constexpr std::string_view LOCALKEY_REMOVE_ADS = "REMOVE_ADS";
inline constexpr std::string_view kPlayCount = "kPlayCount";
inline constexpr std::string_view kNewSeasonAlertTime = "kNewSeasonAlertTime";
inline constexpr std::string_view kLeaderboardRefreshTime = "kLeaderboardRefreshTime";
inline constexpr std::string_view kFirstTreasure = "kFirstTreasure";
inline constexpr std::string_view LevelCachePath = "/data/LevelRemote";

/// All of the above, so that a clash fails to build.
inline constexpr std::array kAll{
    NotFirstPlay,
    LastInitTime,
    LevelIndex,
    MarkSetName,
    RestoreDue,
    CheckTeam,
    TipStock,
    FreezeStock,
    FanStock,
    MagnetStock,
    ActivityOwedReward,
    LevelOwedReward,
    SpinOwedPrize,
    ContinueOwedPrice,
    ServedClaims,
    PlayInfoUnwritten,
    PlayInfoUnwrittenOver,
    Coins,
    TotalCoins,
    PiggyBankCoins,
    LevelBox,
    StarBox,
    StarBoxLast,
    LevelBoxLastProgress,
    LevelBoxAnnounced,
    StarBoxAnnounced,
    FirstUnlockParty,
    PiggyShown,
    PiggyShowings,
    LastRewardIndex,
    VipPickDay,
    SliderLastValues,
    LifeCount,
    LifeFullTime,
    Light,
    PlayZumaDay,
    BoosterAdButton,
    SpinFirst,
    SpinLastLoginDay,
    TodaySpinCount,
    AllSpinCount,
    HasSurprisedUp,
    FirstUseTip,
    FirstUseTipNew,
    FirstUseFreeze,
    FirstUseRecall,
    FirstUseWind,
    LightHelp,
    ResurgenceTime,
    CircleHelp,
    CircleHelpLogEventTime,
    FirstCoin,
    PassFailCount,
    FailedCount,
    NoAdCount,
    LookAdsTodayDoubleStar,
    RestartByAdBoxOut,
    RestartByAdTimeOut,
    LevelCoefficient,
    LevelMessage,
    TodayCanPickCoinsCount,
    FreeCoinTime,
    ShopLastLoginDay,
    ShopAdTime,
    PayCount,
    LastPayTime,
    VipWanted,
    ShowNewGiftTime,
    ShowAdvanceGiftTime,
    BuyNewComeTime,
    BuyAdvanceTime,
    GiftShowCount,
    InterCount,
    InterFailCount,
    InterClickCount,
    InterTodayFirst,
    BannerCount,
    LastAdTime,
    RewardShowCount,
    RewardCount,
    RewardFailCount,
    RewardClickCount,
    TotalRevenue,
    CurrentRevenue,
    RevenueDay,
    AppsflyerFirstLogFlag,
    AppsflyerStatus,
    AppsflyerMedia,
    AppsflyerFinished,
    LastOpenTime,
    InstallTime,
    TodayFirstOpenTime,
    ThisOpenTime,
    TodayOpenTimes,
    AllOpenTimes,
    TodayStayTime,
    SevenAlready,
    TwoHourInDay,
    OneHalfHourInDay,
    OneHourInDay,
    FinishedTests,
    Sound,
    Music,
    Vibration,
    ShowActivity,
    ActivityEndTime,
    ActivityShow,
    ActivityRefreshMark,
    LocalActivityList,
    PlayerTeam,
    TeamWaiting,
    TeamLastRequestTime,
    TeamLastChatTime,
    ServiceKeys::StoreUngranted,
    ServiceKeys::BestScore,
    ServiceKeys::InstallId,
    PlayInfoPath,
    PlayInfoCopyPath,
    PlayInfoDamagedPath,
    GlobalConfigPath,
    ActivityCachePath,
    GameCachePath,
    GameInfoPath,
    DynamicDifficultyCachePath,
    LoopLevelCachePath,
    GuideConfigPath,
    BuffCachePath,
    TaskCachePath,
    MapCachePath,
    AvatarCachePath,
    BattlePassCachePath,
    LeaderboardCachePath,
    LOCALKEY_COINS,
    LOCALKEY_LAST_LEVEL,
    LOCALKEY_VIP,
    LOCALKEY_SOUNDON,
    LOCALKEY_REMOVE_ADS,
    kPlayCount,
    kNewSeasonAlertTime,
    kLeaderboardRefreshTime,
    kFirstTreasure,
    LevelCachePath,
};

/// The stems that a variable part follows; no whole key may begin with one.
inline constexpr std::array kPrefixes{TestResultPrefix, TestEnteredPrefix};

// Compares each pair of entries once, since j starts after i; that also keeps an entry from being
// compared with itself. Equality means the same characters in the same case, so first_use_tip and
// first_use_tip_new pass. The work grows with the square of the list, but it is done by the
// compiler.
constexpr bool AllDistinct() {
    for (std::size_t i = 0; i < kAll.size(); ++i)
        for (std::size_t j = i + 1; j < kAll.size(); ++j)
            if (kAll[i] == kAll[j]) return false;
    return true;
}
// A failure here does not say which two entries clash, so look first at the constant or list entry
// added last. Listing the same constant twice in kAll also triggers it.
static_assert(AllDistinct(), "two stored keys share a text, so one would overwrite the other");

// Goes beyond AllDistinct, which would accept a key like ABResult_x because no listed entry equals
// it. Such a key would meet the one built for an experiment x, so a match at the beginning is
// enough to fail.
constexpr bool NoneBeginsWithAPrefix() {
    for (std::string_view prefix : kPrefixes)
        for (std::string_view key : kAll)
            if (key.starts_with(prefix)) return false;
    // Prefixes are tested against each other in both directions, because starts_with is not
    // symmetric. With AB_ and AB_Result_ as prefixes, experiment Result_x under the first and x
    // under the second would both give AB_Result_x. The test i != j is needed since every text
    // begins with itself.
    for (std::size_t i = 0; i < kPrefixes.size(); ++i)
        for (std::size_t j = 0; j < kPrefixes.size(); ++j)
            if (i != j && kPrefixes[i].starts_with(kPrefixes[j])) return false;
    return true;
}
// A new kind of key with a variable ending is covered only once its beginning is added to
// kPrefixes.
static_assert(NoneBeginsWithAPrefix(), "a stored key begins with a prefix, so an experiment's key could overwrite it");

}  // namespace orvandel::StoredKeys
