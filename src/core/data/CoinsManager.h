#pragma once

#include <algorithm>
#include <string_view>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// Reported by name, so the spellings stay.
enum class CoinsChangeReason {
    TimeUp,
    Piggy,
    ShopFreeCoin,
    ShopAdCoin,
    Purachase,
    StarChest,
    LevelChest,
    TeamHelp,
    Zuma,
    CoinsLevel,
    ReviveTimeUp,
    ReviveBoxFull,
    BuyTip,
    BuyFreeeze,
    TeamCreat,
};

/// The wallet: the balance, the lifetime total and the piggy bank, each stored the moment it changes. It knows no
/// prices, so whoever charges tests the balance first.
///
/// Coins are credited the moment they are won, and a flight only shows them arriving: until a flying coin lands it is
/// held back from what the coin displays show, so they count up as before while the balance is already saved.
class CoinsManager final : public Singleton<CoinsManager> {
public:
    static constexpr std::string_view LOCALKEY_COINS = StoredKeys::Coins;
    static constexpr std::string_view LOCALKEY_TOTAL_COINS = StoredKeys::TotalCoins;
    static constexpr std::string_view LOCALKEY_PIGGYBANK_COINS = StoredKeys::PiggyBankCoins;

    /// Carries the balance that the displays show.
    static inline StaticEvent<int> CoinsUpdated;
    static inline StaticEvent<int> PiggyBankCountUpdated;

    int Coins() const { return currentCoins; }
    /// The balance less the coins still in the air: what every coin display shows.
    int ShownCoins() const { return std::max(currentCoins - coinsInFlight, 0); }
    /// Keeps `amount` credited coins out of the displays until they land.
    void HoldInFlight(int amount);
    /// Brings up to `amount` held coins into the displays.
    void Land(int amount);
    /// Reads the three stored values.
    void Reset();
    void AddCoins(int amount, bool fireEvent = true);
    void RemoveCoins(int amount, bool fireEvent = true);
    void FireEvent();
    /// Raises the balance, silently, to that of a restored player; never lowers it.
    void InitCoins(int coins);
    /// Notes what went in as `piggyBankDeposit`.
    void AddPiggyBank(int amount);
    /// Breaks the bank into the balance.
    void AddAndClearPiggyBank();
    /// Only reports. Call it before the change, with a negative amount for a spend.
    void TrackCoinsChange(int amount, CoinsChangeReason type);

    int totalCoins = 0;
    int piggyBankCount = 0;
    /// What the last won level paid into the bank, for the animation that shows it: nothing when the bank was full.
    int piggyBankDeposit = 0;

private:
    void OnCreate() override { Reset(); }
    void SetBalance(int coins);

    int currentCoins = 0;
    int coinsInFlight = 0;
};

}  // namespace orvandel
