#pragma once

#include <optional>
#include <string_view>

#include "core/net/AnswerBounds.h"
#include "engine/scene/Callback.h"

namespace orvandel {

/// A prize that is the player's from the moment it is decided, while the screen that shows it waits for the claim.
/// Each kind is stored under its own key in the same step that decides it, so it outlasts the popup and the run: the
/// claim takes it, and the next start pays whatever a run cut short left behind.
class OwedReward {
public:
    struct Debt {
        int coins = 0;
        int tip = 0;
        int freeze = 0;
        int star = 0;

        static void Describe(auto& self, auto& visit) {
            visit("coins", self.coins);
            visit("tip", self.tip);
            visit("freeze", self.freeze);
            visit("star", self.star);
        }
    };

    /// A stored debt is trusted only this far: as far as a server's answer carries coins, so that no award it sends
    /// is cut. Tips, freezes and stars go no further in an answer.
    static constexpr int kMostOwed = static_cast<int>(AnswerRanges::kCoins.high);

    /// Credits coins, tips and freezes, and shows them flying in.
    using Flight = Callback<int, int, int>;

    /// A tournament's award or a team chest.
    static const OwedReward Activity;
    /// What the level-complete screen shows: stars, or the coins of a coin level.
    static const OwedReward Level;
    /// A lucky spin's prize and its stage bonus, from the spin until they fly.
    static const OwedReward Spin;
    /// The price of a continue bought with coins, while the continued level lasts: no start brings a board back, so a
    /// level cut short by a kill or a quit gives back its price.
    static const OwedReward Continue;

    /// Adds to the debt.
    void Owe(const Debt& debt) const;
    /// Ends the debt and returns it. The caller credits it within the same batch of preferences.
    std::optional<Debt> Take() const;
    /// Pays the debt, if there is one, through the flight that a screen has registered, or at once without one.
    void FlyIn() const;
    /// Pays it without a show.
    void Credit() const;
    /// Ends it unpaid, once what it stood for has been had.
    void Cancel() const;
    /// Pays, at a start, every debt that the last run left.
    static void CreditAll();
    /// Where debts fly in from now on: the home page registers its own, which goes with it.
    static void FlyInto(Flight flight);

private:
    constexpr explicit OwedReward(std::string_view key) : key(key) {}

    std::string_view key;
};

}  // namespace orvandel
