/*
 * Holds the player's coins and writes each change to the preferences at once. Balance changes go
 * through SetBalance, which stores but tells nobody; FireEvent then sends the displays the balance
 * less the coins in flight. The piggy bank is kept apart, under its own key and event, until
 * AddAndClearPiggyBank moves it into the balance.
 */
#include "core/data/CoinsManager.h"

#include <algorithm>
#include <limits>

#include "commerce/analytics/BaseEventManager.h"
#include "core/data/GameConfigKey.h"
#include "core/net/AnswerBounds.h"
#include "engine/app/App.h"
#include "engine/storage/Value.h"

namespace orvandel {
namespace {

// Indexed by the value of CoinsChangeReason, so both lists must keep the same order and length.
constexpr std::string_view kReasonNames[] = {
    "TimeUp", "Piggy",      "ShopFreeCoin", "ShopAdCoin",    "Purachase", "StarChest",  "LevelChest", "TeamHelp",
    "Zuma",   "CoinsLevel", "ReviveTimeUp", "ReviveBoxFull", "BuyTip",    "BuyFreeeze", "TeamCreat"};

/// Stops at the most that a player can hold, which is also the most that a start reads back, since some amounts come
/// from the server.
int Sum(int64_t a, int64_t b) {
    // The sum is made in 64 bits, so it cannot wrap before it is clamped. The lower limit is not
    // zero: a spend beyond the balance would leave it negative.
    return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), AnswerRanges::kCoins.high));
}

}  // namespace

void CoinsManager::Reset() {
    // Held to what a player can hold, as the server's answers are.
    currentCoins = AnswerRanges::kCoins.Bound(App::Prefs().GetInt(LOCALKEY_COINS, GameConfigKey::InitCoins));
    // Falls back to the balance just read, so the balance has to be read first.
    totalCoins = AnswerRanges::kCoins.Bound(App::Prefs().GetInt(LOCALKEY_TOTAL_COINS, currentCoins));
    piggyBankCount = std::clamp(App::Prefs().GetInt(LOCALKEY_PIGGYBANK_COINS, 0), 0, GameConfigKey::PiggyBankMaxCoins);
}

void CoinsManager::SetBalance(int coins) {
    currentCoins = coins;
    App::Prefs().SetInt(LOCALKEY_COINS, coins);
}

void CoinsManager::AddCoins(int amount, bool fireEvent) {
    SetBalance(Sum(currentCoins, amount));
    // Listeners run before the lifetime total is raised, so `totalCoins` still has its old value
    // for them.
    if (fireEvent) FireEvent();
    totalCoins = Sum(totalCoins, amount);
    App::Prefs().SetInt(LOCALKEY_TOTAL_COINS, totalCoins);
    // A single coin is not worth a report.
    if (amount != 1) BaseEventManager::TDSet("current_gold_stock", currentCoins);
}

void CoinsManager::RemoveCoins(int amount, bool fireEvent) {
    SetBalance(Sum(currentCoins, -int64_t{amount}));
    if (fireEvent) FireEvent();
    BaseEventManager::TDSet("current_gold_stock", currentCoins);
}

void CoinsManager::FireEvent() { CoinsUpdated->Raise(ShownCoins()); }

// Hold before crediting. With 100 coins, holding 50 and adding 50 keeps the displays at 100, and
// landing 10 shows 110; credited first, they would jump to 150.
void CoinsManager::HoldInFlight(int amount) { coinsInFlight += std::max(amount, 0); }

void CoinsManager::Land(int amount) {
    coinsInFlight -= std::clamp(amount, 0, coinsInFlight);
    FireEvent();
}

void CoinsManager::InitCoins(int coins) {
    if (coins > currentCoins) SetBalance(coins);
}

void CoinsManager::AddPiggyBank(int amount) {
    const int before = piggyBankCount;
    piggyBankCount = std::min(Sum(piggyBankCount, amount), GameConfigKey::PiggyBankMaxCoins);
    // What really fitted: 580 plus 50 stops at 600, so the deposit is 20.
    piggyBankDeposit = std::max(piggyBankCount - before, 0);
    App::Prefs().SetInt(LOCALKEY_PIGGYBANK_COINS, piggyBankCount);
    PiggyBankCountUpdated->Raise(piggyBankCount);
}

void CoinsManager::AddAndClearPiggyBank() {
    // Reported first, since the report gives the present balance as the previous one.
    TrackCoinsChange(piggyBankCount, CoinsChangeReason::Piggy);
    AddCoins(piggyBankCount, true);
    piggyBankCount = 0;
    App::Prefs().DeleteKey(LOCALKEY_PIGGYBANK_COINS);
    PiggyBankCountUpdated->Raise(0);
}

void CoinsManager::TrackCoinsChange(int amount, CoinsChangeReason type) {
    if (amount == 0) return;
    const Value parameters = {{"previous_number", currentCoins},
                              {amount > 0 ? "increase_number" : "decrease_number", amount},
                              {"reason", kReasonNames[static_cast<int>(type)]}};
    // The amount keeps its sign: a spend of 100 is sent as a "decrease_number" of -100.
    BaseEventManager::TrackThinkingData(amount > 0 ? "coin_increase" : "coin_decrease", parameters);
}

}  // namespace orvandel
