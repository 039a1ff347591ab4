/*
 * Takes a snapshot of the player's balances and marks, carries it as a line of JSON, and judges
 * whether a payment cut short by a kill left the player with the right holdings. Weigh reads the
 * running game, Describe and Parse move the result between processes as text, and Judge compares
 * snapshots taken before, after and at the promised end. The comparisons look names up with at(),
 * which throws for a missing one, so the snapshots must carry the same names, as those from Weigh
 * do.
 */
#include "drive/monkey/Holdings.h"

#include <fmt/format.h>

#include <algorithm>

#include "commerce/shop/ShopPanelModel.h"
#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/Preferences.h"
#include "home/lives/LifeManager.h"
#include "home/rewards/VipMedal.h"
#include "home/spin/SpinController.h"
#include "play/cache/GameProgressManager.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {
namespace {

/// The level whose board is kept to go on with at the next visit.
std::string SavedLevel() {
    // A missing file and one that cannot be decoded both count as "none".
    GameProgressManager::PreviousSessionData board;
    const std::optional<std::string> bytes = App::Files().Read(GameProgressManager::path);
    return bytes && FromNrbf(*bytes, board) ? std::to_string(board.levelID) : "none";
}

}  // namespace

Holdings Weigh() {
    const UserData& player = GameUserData::Instance().data;
    return {.balances = {{"coins", CoinsManager::Instance().Coins()},
                         {"tips", player.autoTipCount},
                         {"freezes", player.freezeCount},
                         {"recalls", player.recallCount},
                         {"winds", player.windCount},
                         {"magnets", player.magnetCount},
                         {"lives", LifeManager::Instance().lifeCount},
                         {"stars", player.starCount},
                         {"models to unlock", player.unlockChessProgress},
                         {"membership", player.isVip},
                         {"ads removed", player.isRemoveAds},
                         {"piggy bank", CoinsManager::Instance().piggyBankCount}},
            .marks = {{"level", std::to_string(GameManager::Instance().maxLevelID)},
                      {"level chest", std::to_string(App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox))},
                      {"star chest", std::to_string(App::Prefs().GetInt(StoredKeys::StarBox))},
                      {"free coins", ShopPanelModel::CanPickFreeCoins() ? "due" : "waiting"},
                      {"spins", std::to_string(SpinController::Instance().GetAllSpinCount())},
                      {"membership day", App::Prefs().GetString(VipMedal::dailyKey)},
                      {"level to go on with", SavedLevel()},
                      {"tournament", App::Files().Exists(ActivityManager::localPath) ? "kept" : "none"}}};
}

std::string Describe(const Holdings& holdings) {
    Value::Object balances, marks;
    for (const auto& [name, amount] : holdings.balances) balances.push_back({name, amount});
    for (const auto& [name, mark] : holdings.marks) marks.push_back({name, mark});
    return WriteJson(Value{{"balances", Value(std::move(balances))}, {"marks", Value(std::move(marks))}});
}

std::optional<Holdings> Parse(std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    // Other output, such as a line of plain text, is no JSON object with balances and so gives
    // nothing, which lets a reader pick snapshots out of mixed lines.
    if (!value || !value->Has("balances")) return std::nullopt;
    Holdings holdings;
    for (const auto& [name, amount] : (*value)["balances"].Members()) holdings.balances[name] = amount.AsInt();
    for (const auto& [name, mark] : (*value)["marks"].Members()) holdings.marks[name] = mark.AsString();
    return holdings;
}

// Balances are shown as signed changes and marks by their new value alone: coins from 100 to 120
// and level from 12 to 13 give "coins +20, level 13".
std::string Difference(const Holdings& from, const Holdings& to) {
    std::vector<std::string> changes;
    for (const auto& [name, amount] : to.balances)
        if (const int before = from.balances.at(name); before != amount)
            changes.push_back(fmt::format("{} {:+}", name, amount - before));
    for (const auto& [name, mark] : to.marks)
        if (from.marks.at(name) != mark) changes.push_back(fmt::format("{} {}", name, mark));
    return changes.empty() ? "nothing" : fmt::format("{}", fmt::join(changes, ", "));
}

Verdict Judge(const Holdings& before, const Holdings& promised, const Holdings& after, bool undoable) {
    // Tested before the unchanged case, so a payment that promises no change is Kept and not Lost.
    if (after == promised) return Verdict::Kept;
    if (after == before) return undoable ? Verdict::Undone : Verdict::Lost;
    bool short_ = false, paid = false, sourceBack = false;
    for (const auto& [name, amount] : after.balances) {
        const int was = before.balances.at(name), is = promised.balances.at(name);
        // More than both ends allow settles it at once: with 100 before and 120 promised, 130 is
        // paid twice, whatever the other balances say.
        if (amount > std::max(was, is)) return Verdict::PaidTwice;
        // Short means below both ends, or a promised gain that has not fully come: 110 on the way
        // from 100 to 120 is short. A price partly paid, 90 on the way from 100 to 80, is not.
        short_ |= amount < std::min(was, is) || (is > was && amount < is);
        paid |= is > was && amount > was;
    }
    // Looks for a mark that should have moved but stands as before, so the reward could be taken
    // again.
    for (const auto& [name, mark] : after.marks)
        sourceBack |= mark == before.marks.at(name) && mark != promised.marks.at(name);
    // With coins at the promised 120 but "free coins" still "due" instead of "waiting", the reward
    // is there and can be had again, hence paid twice. If any gain is short, or none has come, the
    // result is Lost.
    return sourceBack && paid && !short_ ? Verdict::PaidTwice : Verdict::Lost;
}

Verdict Judge(const Holdings& before, const Holdings& promised, const Holdings& lesser, const Holdings& after,
              bool undoable) {
    const Verdict verdict = Judge(before, promised, after, undoable);
    // The lesser outcome counts only on an exact match, and then replaces whatever the full
    // promise gave, even Undone when the lesser payment equals the state before. Otherwise the
    // first verdict stands.
    if (verdict != Verdict::Kept && Judge(before, lesser, after, undoable) == Verdict::Kept) return Verdict::KeptLess;
    return verdict;
}

std::string_view NameOf(Verdict verdict) {
    // Indexed by the enum's value, so the names must keep the order of Verdict, and a new verdict
    // needs its name at the same place.
    constexpr std::string_view kNames[] = {"kept", "undone", "LOST", "PAID TWICE", "kept less"};
    return kNames[static_cast<int>(verdict)];
}

}  // namespace orvandel
