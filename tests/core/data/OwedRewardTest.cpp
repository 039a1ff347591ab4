#include "core/data/OwedReward.h"
#include "engine/app/App.h"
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
    App::Prefs().SetString("level_owed_reward", R"({"coins": -5000, "tip": 2000000000, "freeze": 7, "star": -3})");
    Restart();
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.tip = OwedReward::kMostOwed, .fan = 7}));
    EXPECT_EQ(Record().starCount, stars);
    EXPECT_FALSE(App::Prefs().HasKey("level_owed_reward"));
}

}  // namespace
}  // namespace orvandel
