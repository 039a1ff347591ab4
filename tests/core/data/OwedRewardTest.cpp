#include "core/data/OwedReward.h"

#include <limits>

#include "engine/app/App.h"
#include "home/page/HomeUI.h"
#include "support/GameTest.h"
#include "support/Holdings.h"

namespace orvandel {
namespace {

using OwedRewardTest = GameTest;

// A debt is read back from a store that may be damaged or edited: none takes anything away, and none pays more than
// the most that is owed.
TEST_F(OwedRewardTest, AStoredDebtIsPaidOnlyWithinItsBounds) {
    Start();
    const CommonRewardModel before = Holdings();
    const int stars = Record().starCount;
    App::Prefs().SetString("level_owed_reward", R"({"coins": 2000000000, "tip": -5000, "freeze": 7, "star": -3})");
    Restart();
    // The coins stop at what a player can hold.
    const int coinsToTheCeiling = static_cast<int>(AnswerRanges::kCoins.high) - before.coins;
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = coinsToTheCeiling, .fan = 7}));
    EXPECT_EQ(Record().starCount, stars);
    EXPECT_FALSE(App::Prefs().HasKey("level_owed_reward"));

    // What is owed on top of a debt stops at the most, however much is added.
    OwedReward::Level.Owe({.coins = OwedReward::kMostOwed});
    OwedReward::Level.Owe({.coins = std::numeric_limits<int>::max()});
    EXPECT_EQ(OwedReward::Level.Take()->coins, OwedReward::kMostOwed);
}

// The home page shows a debt flying in while it lives: the coins are the player's at once, and the counter catches up
// as they land. Once the page has gone, a debt is credited without a show.
TEST_F(OwedRewardTest, ADebtFliesIntoTheHomePageWhileItLives) {
    Start();
    const CommonRewardModel before = Holdings();
    OwedReward::Activity.Owe({.coins = 40, .tip = 2});
    OwedReward::Activity.FlyIn();
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 40, .tip = 2}));
    EXPECT_LT(ShownCoins(), Coins());
    Wait(4);
    EXPECT_EQ(ShownCoins(), Coins());

    Hub().homeUI->GetNode().Destroy();
    Wait(0.1f);
    OwedReward::Activity.Owe({.coins = 40, .star = 3});
    const int stars = Record().starCount;
    OwedReward::Activity.FlyIn();
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 80, .tip = 2}));
    EXPECT_EQ(ShownCoins(), Coins());
    EXPECT_EQ(Record().starCount, stars + 3);
}

}  // namespace
}  // namespace orvandel
