/*
 * Keeps the player's record in memory and writes it to its file after changes. Init loads it once,
 * or makes a fresh one, and then brings it up to the running version. Rewards and purchases come
 * in through AddRewardModel, which passes coins on to CoinsManager and adds boosters to the
 * record; the Use methods take one booster each through Spend. Events tell the screens, and the
 * analytics calls follow the same changes, so their order around a change matters.
 */
#include "core/data/GameUserData.h"

#include <algorithm>

#include "commerce/analytics/EventManager.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/data/AppInfo.h"
#include "core/data/CoinsManager.h"
#include "core/data/CommonConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "core/net/AnswerBounds.h"
#include "engine/app/App.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {
namespace {

constexpr int kStartingBoosters = 6;
constexpr int kStartingMagnets = 3;
/// Far more models than the game has, and far enough below the limit of an int that adding a batch stays exact.
constexpr int kMostModels = 10'000'000;

constexpr std::string_view kTipStock = StoredKeys::TipStock;
constexpr std::string_view kFreezeStock = StoredKeys::FreezeStock;
constexpr std::string_view kFanStock = StoredKeys::FanStock;
constexpr std::string_view kMagnetStock = StoredKeys::MagnetStock;

PerRun<GameUserData> instance;

// The install version is written here from the running one and kept by Migrate, so it goes on
// naming the first version after updates.
UserData FreshRecord() {
    return {.autoTipCount = kStartingBoosters,
            .freezeCount = kStartingBoosters,
            .recallCount = kStartingBoosters,
            .magnetCount = kStartingMagnets,
            .windCount = kStartingBoosters,
            .unlockChess = GameConfigKey::UnlockChessCount(),
            .installVersion = AppInfo::Instance().kAppVersion};
}

/// A record is held to what a player can hold, as the server's answers are, so that no count it feeds can overflow.
void Bound(UserData& data) {
    for (int* boosters : {&data.autoTipCount, &data.freezeCount, &data.recallCount, &data.magnetCount, &data.windCount})
        *boosters = AnswerRanges::kBoosters.Bound(*boosters);
    data.starCount = AnswerRanges::kStars.Bound(data.starCount);
    data.starTotal = AnswerRanges::kStars.Bound(data.starTotal);
    // Each unlock empties the progress, so none beyond a full batch is ever used.
    data.unlockChessProgress = std::clamp(data.unlockChessProgress, 0, GameUserData::kFullUnlockProgress);
    data.unlockChess = std::clamp(data.unlockChess, 0, kMostModels);
}

// Indexed by the value of the reason, so the names must follow the order of PropChangeReason.
std::string_view NameOf(PropChangeReason reason) {
    constexpr std::string_view kNames[] = {"StarChest", "LevelChest", "BuyTip",   "BuyFreeze",
                                           "TeamHelp",  "UseTip",     "UseFreeze"};
    return kNames[static_cast<size_t>(reason)];
}

void TrackPropUse(std::string_view type) {
    BaseEventManager::TrackThinkingData("prop_use",
                                        {{"level", GameManager::Instance().currentLevelID}, {"type", type}});
}

}  // namespace

GameUserData& GameUserData::Instance() { return *instance; }

void GameUserData::Init() {
    // Later calls do nothing; a second read would replace what the run has changed in memory.
    if (!std::exchange(isInit, true)) ReadFromLocal();
}

void GameUserData::ReadFromLocal() {
    if (std::optional<UserData> stored = file.Read()) {
        data = std::move(*stored);
        Bound(data);
        // A record without an install version counts as a very early one, so the version tests
        // elsewhere have something to compare.
        if (data.installVersion.empty()) data.installVersion = "1.0.0";
        SaveToLocal();
        // A stored count below the present starting count is raised to it. This follows the save,
        // so it reaches the file with the next one.
        data.unlockChess = std::max(data.unlockChess, GameConfigKey::UnlockChessCount());
        App::Prefs().SetInt(GameConfigKey::NotFirstPlay, 1);
    } else {
        // A record that is lost is a fresh install to the server, which still knows the player's progress. The mark
        // outlasts the run, since the fresh record saved below would hide the loss from the next one.
        if (file.IsLost()) App::Prefs().SetInt(RestoreDue, 1);
        data = FreshRecord();
        SaveToLocal();
    }
    CheckTeamOnce();
    if (data.lastVersion != AppInfo::Instance().kAppVersion) Migrate();
}

// Writes the whole record, so several changes can share one call.
void GameUserData::SaveToLocal() { file.Write(data); }

void GameUserData::CheckTeamOnce() {
    constexpr std::string_view kChecked = StoredKeys::CheckTeam;
    if (App::Prefs().HasKey(kChecked)) return;
    // Marked as done whatever the outcome: a player who logs in later is not caught by this test
    // again.
    App::Prefs().SetInt(kChecked, 1);
    data.showedTeam = HasLogin();
    SaveToLocal();
}

/// At the first launch of each version. Saved in one piece, so that an interrupted migration is run again.
void GameUserData::Migrate() {
    // Set first, so the next line compares the running version, not the one the player came from.
    data.lastVersion = AppInfo::Instance().kAppVersion;
    if (data.lastVersion == "1.4.14") data.windCount = kStartingBoosters;
    // Fans are raised to the number of freezes: 6 fans and 9 freezes give 9 fans, while 9 fans and
    // 6 freezes stay as they are.
    data.windCount = std::max(data.windCount, data.freezeCount);

    // The unlocks are counted again from the start by replaying the finished levels, so a change
    // in the progress that levels give also reaches old players. At level 4, levels 1 to 3 are
    // replayed; at level 1, none.
    data.unlockChess = GameConfigKey::UnlockChessCount();
    data.unlockChessProgress = 0;
    // The bound also limits the loop below, should the stored level be absurdly high.
    const int levelReached = AnswerRanges::kLevels.Bound(App::Prefs().GetInt(GameManager::kLevelKey, 1));
    for (int level = 1; level < levelReached; ++level) {
        data.unlockChessProgress += GameManager::EachLevelUnlockChessProgress(level);
        if (data.unlockChessProgress < kFullUnlockProgress) continue;
        // Progress beyond a full batch is dropped, not carried over, just as UnlockChess does in
        // play.
        data.unlockChessProgress = 0;
        data.unlockChess += kUnlockBatch;
    }
    SaveToLocal();
}

// Returns what was really given, which can differ from what was asked, so show the returned bundle
// and not the argument.
CommonRewardModel GameUserData::AddRewardModel(CommonRewardModel reward) {
    if (reward.coins > 0) CoinsManager::Instance().AddCoins(reward.coins, true);
    // A reward of coins alone skips this block, since CoinsManager has already stored the coins.
    if (std::max({reward.tip, reward.freeze, reward.recall, reward.fan}) > 0) {
        // Where fans are shown, freezes are paid out as fans: 2 freezes and 1 fan become 0 and 3.
        // The stock reports below then see only the fans.
        if (ABTestManger::IsShowFan()) reward.fan += std::exchange(reward.freeze, 0);
        data.autoTipCount = AnswerRanges::kBoosters.Add(data.autoTipCount, reward.tip);
        data.freezeCount = AnswerRanges::kBoosters.Add(data.freezeCount, reward.freeze);
        data.recallCount = AnswerRanges::kBoosters.Add(data.recallCount, reward.recall);
        data.windCount = AnswerRanges::kBoosters.Add(data.windCount, reward.fan);
        SaveToLocal();
        OnPropUpdated->Raise();
    }
    // Magnets have an event of their own, so screens that show only magnets need not follow the
    // other boosters.
    if (reward.magnet > 0) {
        data.magnetCount = AnswerRanges::kBoosters.Add(data.magnetCount, reward.magnet);
        SaveToLocal();
        BaseEventManager::TDSet(kMagnetStock, data.magnetCount);
        OnMagnetCountUpdated->Raise();
    }
    if (reward.tip != 0) BaseEventManager::TDSet(kTipStock, data.autoTipCount);
    if (reward.freeze != 0) BaseEventManager::TDSet(kFreezeStock, data.freezeCount);
    if (reward.fan != 0) BaseEventManager::TDSet(kFanStock, data.windCount);
    return reward;
}

// Changes the caller's bundle to what was granted: 50 coins and 1 freeze come back as 100 coins
// and 2 freezes, or 2 fans where fans are shown.
void GameUserData::AddReardModelX2(CommonRewardModel& reward) {
    for (int* amount : {&reward.coins, &reward.tip, &reward.freeze, &reward.recall, &reward.fan, &reward.magnet}) {
        *amount *= 2;
    }
    reward = AddRewardModel(reward);
}

void GameUserData::AddCoins(int n) {
    AudioManager::Instance().PlaySound(CommonConfig::model.collectionCoinsSound, 0.5f);
    AddRewardModel({.coins = n});
}

void GameUserData::AddPurchase(CommonRewardModel goods) {
    CoinsManager& wallet = CoinsManager::Instance();
    // The report gives the balance before the purchase, so it precedes the credit.
    wallet.TrackCoinsChange(goods.coins, CoinsChangeReason::Purachase);
    // The coins are taken out of the bundle here, or AddRewardModel would credit them again. They
    // are added without an event, so the coin displays keep the old number until something raises
    // it.
    if (goods.coins > 0) wallet.AddCoins(std::exchange(goods.coins, 0), false);
    UpdateUser({AddRewardModel(goods)});
}

// Works on a count inside `data`, which is why the save includes it. It does not test for an empty
// stock, so the caller must know that one is left.
void GameUserData::Spend(int& count, const Event<>& changed) {
    --count;
    SaveToLocal();
    changed.Raise();
}

void GameUserData::UseAutoTip() {
    EventManager::TrackWithLevel("prop_use_tip");
    TrackPropUse("tip");
    // The change is reported before the spend and the stock after it: with 6 tips, the report says
    // 6 held and -1, and the stock then reads 5.
    TrackPropsChange(PropChangeReason::UseTip, -1, 0);
    Spend(data.autoTipCount, *OnPropUpdated);
    BaseEventManager::TDSet(kTipStock, data.autoTipCount);
}

void GameUserData::UseFreeze() {
    EventManager::TrackWithLevel("prop_use_freeze");
    TrackPropUse("freeze");
    TrackPropsChange(PropChangeReason::UseFreeze, 0, -1);
    Spend(data.freezeCount, *OnPropUpdated);
    BaseEventManager::TDSet(kFreezeStock, data.freezeCount);
}

void GameUserData::UseRecall() {
    EventManager::TrackWithLevel("prop_use_recall");
    Spend(data.recallCount, *OnPropUpdated);
}

// Sends no change report, because TrackPropsChange covers only tips and freezes.
void GameUserData::UseFan() {
    EventManager::TrackWithLevel("prop_use_fan");
    TrackPropUse("fan");
    Spend(data.windCount, *OnPropUpdated);
    BaseEventManager::TDSet(kFanStock, data.windCount);
}

void GameUserData::UseMagnet() {
    TrackPropUse("magnet");
    Spend(data.magnetCount, *OnMagnetCountUpdated);
    BaseEventManager::TDSet(kMagnetStock, data.magnetCount);
}

// Only reports, and reads the held counts itself, so call it before the change. Gains are positive
// and losses negative; a zero is not reported.
void GameUserData::TrackPropsChange(PropChangeReason reason, int tip, int freeze) const {
    const auto report = [reason](int held, int amount, std::string_view type) {
        const bool gain = amount > 0;
        BaseEventManager::TrackThinkingData(gain ? "prop_increase" : "prop_decrease",
                                            {{"previous_number", held},
                                             {gain ? "increase_number" : "decrease_number", amount},
                                             {"type", type},
                                             {"reason", NameOf(reason)}});
    };
    if (tip > 0) report(data.autoTipCount, tip, "tip");
    if (freeze > 0) report(data.freezeCount, freeze, "freeze");
    if (tip < 0) report(data.autoTipCount, tip, "tip");
    if (freeze < 0) report(data.freezeCount, freeze, "freeze");
}

void GameUserData::AddStar(int n) {
    data.starCount = AnswerRanges::kStars.Add(data.starCount, n);
    data.starTotal = AnswerRanges::kStars.Add(data.starTotal, n);
    // Gets the stars won, even where the limit kept some of them out of the counts.
    ActivityManager::Instance().CheckFlowerGameStart(n);
    OnStarCountUpdated->Raise();
    SaveToLocal();
    BaseEventManager::TDSet("current_star_stock", data.starCount);
}

// Sets the count outright and leaves `starTotal` alone. No event is raised, so a screen that shows
// stars must refresh itself.
void GameUserData::OpenStar(int star) {
    data.starCount = star;
    SaveToLocal();
}

bool GameUserData::AddUnlockChess() {
    // Counts the level that GameManager holds as current, so call this before the game moves on to
    // the next one.
    data.unlockChessProgress += GameManager::EachLevelUnlockChessProgress(GameManager::Instance().currentLevelID);
    SaveToLocal();
    OnUnlockChessUpdated->Raise();
    // The progress stays full until UnlockChess empties it, so a true answer has to be followed by
    // that call.
    return IsUnlockDue();
}

void GameUserData::UnlockChess(int count) {
    data.unlockChessProgress = 0;
    data.unlockChess += count;
    SaveToLocal();
    OnUnlockChessUpdated->Raise();
}

// The models unlocked next, starting at the first locked one. Read them before UnlockChess, which
// moves the start past them.
std::vector<std::string> GameUserData::NextUnlockChess() const {
    const auto& models = GameManager::Instance().chessModels;
    const int total = static_cast<int>(models.size());
    const int first = std::clamp(data.unlockChess, 0, total);
    // Both ends stop at the size of the list: with 100 models and 98 unlocked, no more than the
    // last two are returned, and with all unlocked the result is empty.
    return {models.begin() + first, models.begin() + std::min(first + kUnlockBatch, total)};
}

void GameUserData::RemoveAds() {
    data.isRemoveAds = true;
    SaveToLocal();
}

// Can clear the mark as well as set it, unlike RemoveAds, which only sets its own.
void GameUserData::RefreshVip(bool vip) {
    data.isVip = vip;
    SaveToLocal();
}

void GameUserData::SetAbVersion(std::vector<std::optional<std::string>> versions) {
    // Replaces the whole list, so pass every entry that is to stay.
    data.abVersion = std::move(versions);
    SaveToLocal();
}

}  // namespace orvandel
