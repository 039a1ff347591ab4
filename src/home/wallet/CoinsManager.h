#pragma once

#include <string_view>

#include "core/Singleton.h"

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
class CoinsManager final : public Singleton<CoinsManager> {
public:
    static constexpr std::string_view LOCALKEY_COINS = "LOCALKEY_COINS";
    static constexpr std::string_view LOCALKEY_TOTAL_COINS = "LOCALKEY_TOTAL_COINS";
    static constexpr std::string_view LOCALKEY_PIGGYBANK_COINS = "LOCALKEY_PIGGYBANK_COINS";

    static inline StaticEvent<int> CoinsUpdated;
    static inline StaticEvent<int> PiggyBankCountUpdated;

    int Coins() const { return currentCoins; }
    /// Reads the three stored values.
    void Reset();
    void AddCoins(int amount, bool fireEvent = true);
    void RemoveCoins(int amount, bool fireEvent = true);
    void FireEvent();
    /// Raises the balance, silently, to that of a restored player; never lowers it.
    void InitCoins(int coins);
    void AddPiggyBank(int amount);
    /// Breaks the bank into the balance.
    void AddAndClearPiggyBank();
    /// Only reports. Call it before the change, with a negative amount for a spend.
    void TrackCoinsChange(int amount, CoinsChangeReason type);

    int totalCoins = 0;
    int piggyBankCount = 0;

private:
    void OnCreate() override { Reset(); }
    void SetBalance(int coins);

    int currentCoins = 0;
};

}  // namespace orvandel
