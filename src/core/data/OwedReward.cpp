/*
 * Keeps each owed prize as one JSON entry in the preferences until it is paid or cancelled. Owe
 * merges a new amount into the entry, and Take reads it and deletes it in one go. FlyIn and Credit
 * both go through Take, inside a batch that also spans the crediting, so a debt is not paid twice.
 */
#include "core/data/OwedReward.h"

#include <algorithm>

#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/scene/PerRun.h"
#include "engine/storage/Json.h"

namespace orvandel {
namespace {

static_assert(AnswerRanges::kBoosters.high <= OwedReward::kMostOwed &&
              AnswerRanges::kStars.high <= OwedReward::kMostOwed);

PerRun<OwedReward::Flight> flight;

OwedReward::Debt Bounded(OwedReward::Debt debt) {
    for (int* amount : {&debt.coins, &debt.tip, &debt.freeze, &debt.star})
        *amount = std::clamp(*amount, 0, OwedReward::kMostOwed);
    return debt;
}

void Pay(const OwedReward::Debt& debt) {
    GameUserData& player = GameUserData::Instance();
    player.AddRewardModel({.coins = debt.coins, .tip = debt.tip, .freeze = debt.freeze});
    if (debt.star > 0) player.AddStar(debt.star);
}

}  // namespace

const OwedReward OwedReward::Activity{StoredKeys::ActivityOwedReward};
const OwedReward OwedReward::Level{StoredKeys::LevelOwedReward};
const OwedReward OwedReward::Spin{StoredKeys::SpinOwedPrize};
const OwedReward OwedReward::Continue{StoredKeys::ContinueOwedPrice};

// Take empties the entry before the sum is written back, which is why both happen in one batch.
// With 30 coins stored, owing 20 stores 50; a negative amount counts as 0. The 64-bit sum cannot
// overflow before it is clamped.
void OwedReward::Owe(const Debt& debt) const {
    const Preferences::Batch together(App::Prefs());
    Debt sum = Take().value_or(Debt());
    for (auto [to, add] :
         {std::pair(&sum.coins, debt.coins), {&sum.tip, debt.tip}, {&sum.freeze, debt.freeze}, {&sum.star, debt.star}})
        *to = static_cast<int>(std::clamp<int64_t>(int64_t{*to} + std::max(add, 0), 0, kMostOwed));
    App::Prefs().SetString(key, ToJson(sum));
}

std::optional<OwedReward::Debt> OwedReward::Take() const {
    if (!App::Prefs().HasKey(key)) return std::nullopt;
    Debt debt;
    const bool readable = FromJson(App::Prefs().GetString(key), debt);
    // Deleted before the result of parsing is used, so an unreadable entry is dropped and does not
    // come back at each start.
    App::Prefs().DeleteKey(key);
    if (!readable) return std::nullopt;
    return Bounded(debt);
}

void OwedReward::FlyIn() const {
    if (!*flight) return Credit();
    const Preferences::Batch together(App::Prefs());
    const auto debt = Take();
    if (!debt) return;
    (*flight)(debt->coins, debt->tip, debt->freeze);
    // Stars are credited here because the flight carries just coins, tips and freezes.
    if (debt->star > 0) GameUserData::Instance().AddStar(debt->star);
}

void OwedReward::Credit() const {
    const Preferences::Batch together(App::Prefs());
    if (const auto debt = Take()) Pay(*debt);
}

void OwedReward::Cancel() const { App::Prefs().DeleteKey(key); }

void OwedReward::CreditAll() {
    for (const OwedReward* debt : {&Activity, &Level, &Spin, &Continue}) debt->Credit();
}

void OwedReward::FlyInto(Flight given) { *flight = std::move(given); }

}  // namespace orvandel
