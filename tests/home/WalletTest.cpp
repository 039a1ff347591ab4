/*
 * Checks the coin store through the running app: what survives a relaunch, which changes reach the
 * analytics log, and when a coin label redraws. Each test begins with Start(), and its figures
 * build on the 120 coins that a new player holds.
 */
#include "core/data/CoinsManager.h"
#include "engine/ui/Text.h"
#include "home/wallet/TopCoins.h"
#include "support/GameTest.h"
#include "widgets/Basics.h"

namespace orvandel {
namespace {

using WalletTest = GameTest;

CoinsManager& Wallet() { return CoinsManager::Instance(); }

TEST_F(WalletTest, KeepsBalanceTotalAndBankAcrossLaunches) {
    Start();
    Wallet().AddCoins(30);
    Wallet().RemoveCoins(100);
    Wallet().InitCoins(10);
    Wallet().AddPiggyBank(580);
    Wallet().AddPiggyBank(50);
    Restart();
    // The opening 120 plus 30 less 100 leaves 50, while the total counts gains alone: 120 + 30 =
    // 150. InitCoins(10) changes nothing here, and the bank stops at 600 instead of reaching 580 +
    // 50 = 630.
    EXPECT_EQ(std::tuple(Wallet().Coins(), Wallet().totalCoins, Wallet().piggyBankCount), std::tuple(50, 150, 600));

    Wallet().AddAndClearPiggyBank();
    Restart();
    EXPECT_EQ(std::tuple(Wallet().Coins(), Wallet().totalCoins, Wallet().piggyBankCount), std::tuple(650, 750, 0));
    EXPECT_FALSE(App::Prefs().HasKey("LOCALKEY_PIGGYBANK_COINS"));
    // AddCoins(30) wrote no event, so the first gain on record is the emptied bank.
    const Value gain = Events("coin_increase").at(0);
    EXPECT_EQ(gain["previous_number"], Value(50));
    EXPECT_EQ(gain["increase_number"], Value(600));
    EXPECT_EQ(gain["reason"], Value("Piggy"));
}

TEST_F(WalletTest, ReportsASpendAsNegativeAndNothingForNothing) {
    Start();
    const size_t lines = AnalyticsLines().size();
    Wallet().TrackCoinsChange(0, CoinsChangeReason::Zuma);
    Wallet().AddCoins(1);
    EXPECT_EQ(AnalyticsLines().size(), lines);
    Wallet().TrackCoinsChange(-100, CoinsChangeReason::TeamCreat);
    const Value spend = Events("coin_decrease").at(0);
    EXPECT_EQ(spend["decrease_number"], Value(-100));
    EXPECT_EQ(spend["reason"], Value("TeamCreat"));
}

TEST_F(WalletTest, ALabelCatchesUpWhenItIsShownAgain) {
    Start();
    Widget figure = Figure();
    Text& text = *figure.GetNode().Get<Text>();
    figure.GetNode().Add<TopCoins>().coinsText = text;
    Node& label = std::move(figure).AddTo(*Popups().popCanvas);
    Wallet().AddCoins(5);
    EXPECT_EQ(text.GetText(), "125");
    label.SetActive(false);
    Wallet().AddCoins(5);
    // Showing the label must bring it to 130, the balance reached while it was inactive.
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "130");
}

}  // namespace
}  // namespace orvandel
