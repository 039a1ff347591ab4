/*
 * Checks how `Judge` rates what a player holds after the game was killed during a payment, given
 * the holdings before it and those promised. Holdings join numeric balances with textual marks,
 * and a payment is whole only when both have arrived. Plain payments, purchases and payments
 * multiplied by an ad are covered, and then the one-line text form of holdings.
 */
#include <gmock/gmock.h>

#include "drive/monkey/Holdings.h"

namespace orvandel {
namespace {

// Later tests use the same three fields for other goods: `tips` carries the stars, and `spins` the
// mark of a purchase or a level.
Holdings With(int coins, int tips, std::string spins) {
    return {.balances = {{"coins", coins}, {"tips", tips}}, .marks = {{"spins", std::move(spins)}}};
}

TEST(KillTrialTest, AKillEitherKeepsAllOfAPaymentOrNoneOfIt) {
    // Before a spin: 100 coins, 2 tips. Uninterrupted, it pays 20 coins and is counted.
    const Holdings before = With(100, 2, "0"), promised = With(120, 2, "1");
    using enum Verdict;
    // Unchanged holdings are Undone only where the payment may be undone, else Lost. Coins at 120
    // with the mark still "0" count as PaidTwice, since the spin could be had again; 110 with the
    // mark at "1" is Lost, since the rest will never come.
    const struct {
        Holdings after;
        bool undoable;
        Verdict verdict;
    } cases[] = {
        {With(120, 2, "1"), true, Kept},      {With(100, 2, "0"), true, Undone},
        {With(100, 2, "0"), false, Lost},     {With(100, 2, "1"), true, Lost},
        {With(110, 2, "1"), true, Lost},      {With(120, 1, "1"), true, Lost},
        {With(140, 2, "1"), true, PaidTwice}, {With(120, 2, "0"), true, PaidTwice},
        {With(120, 3, "1"), true, PaidTwice},
    };
    // Verdicts are compared by name so that a failure prints words.
    for (const auto& [after, undoable, verdict] : cases)
        EXPECT_EQ(NameOf(Judge(before, promised, after, undoable)), NameOf(verdict)) << Difference(before, after);
}

TEST(KillTrialTest, ACostIsLostUnlessWhatItBoughtCameWithIt) {
    // A purchase: 100 coins for something that a kill may take away, as long as it gives the coins back.
    const Holdings before = With(300, 0, "none"), promised = With(200, 0, "12");
    EXPECT_EQ(Judge(before, promised, With(200, 0, "none"), true), Verdict::Lost);
    // 300 down to 100 is twice the price, so it is Lost even though the goods arrived.
    EXPECT_EQ(Judge(before, promised, With(100, 0, "12"), true), Verdict::Lost);
    EXPECT_EQ(Judge(before, promised, With(300, 0, "none"), true), Verdict::Undone);
}

TEST(KillTrialTest, AnAdCutShortMayLeaveThePlainPaymentButNoLessAndNoMore) {
    // A won level: 12 stars claimed plainly, 48 with the ad that multiplies them.
    const Holdings before = With(100, 0, "12"), plain = With(100, 12, "13"), full = With(100, 48, "13");
    using enum Verdict;
    // Just the exact plain payment of 12 is KeptLess. 6 and 24 match neither promise and are Lost,
    // and 60 exceeds the full 48.
    const struct {
        Holdings after;
        Verdict verdict;
    } cases[] = {
        {With(100, 48, "13"), Kept}, {With(100, 12, "13"), KeptLess},  {With(100, 6, "13"), Lost},
        {With(100, 24, "13"), Lost}, {With(100, 60, "13"), PaidTwice}, {With(100, 0, "13"), Lost},
    };
    for (const auto& [after, verdict] : cases)
        EXPECT_EQ(NameOf(Judge(before, full, plain, after, false)), NameOf(verdict)) << Difference(before, after);
}

TEST(KillTrialTest, HoldingsTravelAsALine) {
    // The mark contains a space, so `Parse` must not cut it there.
    const Holdings holdings = With(7, 1, "2025-06-11 12:00:02");
    EXPECT_EQ(Parse(Describe(holdings)), holdings);
    EXPECT_EQ(Parse("clock 12.5"), std::nullopt);
    // Balances show their change, 7 to 27 as +20, and marks their new value; the unchanged tips
    // are left out.
    EXPECT_EQ(Difference(With(7, 1, "0"), With(27, 1, "1")), "coins +20, spins 1");
}

}  // namespace
}  // namespace orvandel
