/*
 * Spins the lucky wheel through its popup and through its rules alone, and checks that each spin
 * pays exactly once. StartAfter sets the day's spin count and a baseline, SpinWheel takes one
 * spin, and ExpectPaid compares what the player gained with the prizes reported so far. The
 * remaining tests cover the closing of the popup at awkward moments, the drawing of prizes over
 * many days and the change of day.
 */
#include <array>

#include "HomeTest.h"
#include "home/spin/LuckySpinPopUp.h"

namespace orvandel {
namespace {

class LuckySpinTest : public HomeTest {
protected:
    // Starts without coins, so that Coins() is itself the gain. The boosters have no such zero and
    // are noted as a baseline once the app is running.
    void StartAfter(int spinsToday) {
        Start({.coins = 0, .config = [](auto& switches) { switches.show_turntable = true; }});
        App::Prefs().SetInt(SpinController::TodaySpinCountKey, spinsToday);
        App::Prefs().SetInt(SpinController::AllSpinCountKey, spinsToday);
        boostersBefore = Player().autoTipCount + Player().windCount;
    }
    static SpinController& Rules() { return SpinController::Instance(); }

    // Takes one spin, free or by ad. It waits for the count to rise because an ad may have to play
    // first; that the count is one higher, not two, also shows that the double tap spun once.
    void SpinWheel() {
        const int spins = Rules().GetTodaySpinCount();
        DoubleTap("button");
        ASSERT_TRUE(WaitUntil([&] { return Rules().GetTodaySpinCount() == spins + 1; }));
    }

    /// What the player has gained must be what the reported prizes are worth, and `bonus`.
    void ExpectPaid(size_t spins, int bonus) {
        // The reports add up over the whole test, so `spins` is the number since its start, not
        // since the last call.
        const std::vector<Value> reports = Events("lucky_spin_success");
        ASSERT_EQ(reports.size(), spins);
        // A surprise holds 10 to 29 coins, and the report does not say how many, so the coins are
        // checked against a range. For coin_5, surprise and fan with no bonus, that is 15 to 34
        // coins and 3 boosters.
        int leastCoins = bonus, mostCoins = bonus, boosters = 0;
        for (const Value& report : reports) {
            const Value& prize = report["reward"];
            const int coins = prize == "coin_5" ? 5 : prize == "coin_20" ? 20 : prize == "coin_50" ? 50 : 0;
            const bool surprise = prize == "surprise";
            leastCoins += surprise ? 10 : coins;
            mostCoins += surprise ? 29 : coins;
            // What is neither coins nor a surprise is a fan or a tip, worth one booster.
            boosters += surprise ? 2 : coins == 0 ? 1 : 0;
        }
        EXPECT_GE(Coins(), leastCoins);
        EXPECT_LE(Coins(), mostCoins);
        EXPECT_EQ(Player().autoTipCount + Player().windCount, boostersBefore + boosters);
    }

    // Tips and winds together when the test began; their sum is enough, since ExpectPaid counts
    // boosters without regard to kind.
    int boostersBefore = 0;
};

TEST_F(LuckySpinTest, ADayOfSpinsStopsOnEachPrizePaysBothBonusesAndCloses) {
    // The prizes in the order of the wheel's sectors, 60 degrees each.
    const char* sectors[] = {"coin_5", "surprise", "coin_20", "fan", "coin_50", "tip"};
    StartAfter(0);
    ASSERT_TRUE(Tap("spinButton"));
    for (int spin = 1; spin <= 6; ++spin) {
        SpinWheel();
        EXPECT_THAT(Events("ad_rewarded"), testing::SizeIs(spin - 1)) << "only the first spin of a day is free";
        EXPECT_FALSE(FindPressable("closeButton"));
        Wait(6.1f);
        // Turns the final angle into a sector: 180 / 60 gives 3, the fan. The remainder takes a
        // full turn back to sector 0. The wheel must stop on the prize that was reported.
        const int sector = RoundToInt(Scene::Find<LuckySpinPopUp>()->roleTransform->LocalEuler().z / 60) % 6;
        EXPECT_EQ(Events("lucky_spin_success").back()["reward"], sectors[sector]);
    }
    ASSERT_TRUE(WaitUntil([&] { return OpenPopups().empty(); }));
    Wait(0.5f);
    // The bonuses are 50 at the third spin and 100 at the sixth.
    ExpectPaid(6, 150);
    EXPECT_FALSE(FindPressable("spinButton"));
}

TEST_F(LuckySpinTest, TheFreeSpinGivesWayToTheAdSpinAsSoonAsItIsTaken) {
    StartAfter(0);
    ASSERT_TRUE(Tap("spinButton"));
    const LuckySpinPopUp& popup = *Scene::Find<LuckySpinPopUp>();
    // The popup keeps one item for each SpinState, indexed by its value.
    const auto offers = [&](SpinState state) { return popup.items[static_cast<int>(state)]->IsActive(); };
    SpinWheel();
    EXPECT_TRUE(offers(SpinState::Ad) && !offers(SpinState::Free)) << "while the wheel turns";
    EXPECT_FALSE(popup.button->IsInteractable());
    EXPECT_TRUE(WaitUntil([&] { return popup.button->IsInteractable(); }));
    EXPECT_TRUE(offers(SpinState::Ad));
}

// Closing the popup must neither lose the prize nor pay it again, whatever the wheel was doing.
// The spins share one day, so the bonus of 50 is there from the third on.
TEST_F(LuckySpinTest, ASpinPaysOnceWheneverItsPopupCloses) {
    StartAfter(0);
    size_t spins = 0;
    // While turning, while the result lights up, while the prize flies and after all that.
    for (const float seconds : {1.0f, 5.3f, 6.3f, 10.0f}) {
        ASSERT_TRUE(Tap("spinButton"));
        SpinWheel();
        Wait(seconds);
        Popups().CloseLuckySpin();
        Wait(0.5f);
        ++spins;
        ExpectPaid(spins, spins >= 3 ? 50 : 0);
    }

    ASSERT_TRUE(Tap("spinButton"));
    // SpinWheel would wait until the ad has ended. Here the popup has to close while it is still
    // running, and the spin must be paid all the same.
    DoubleTap("button");
    Popups().CloseLuckySpin();
    Wait(kAdSeconds);
    ExpectPaid(5, 50);

    ASSERT_TRUE(Tap("spinButton"));
    SpinWheel();
    // The app restarts while the wheel turns, so the sixth prize and its bonus of 100 must not
    // hang on the animation.
    Restart();
    ExpectPaid(6, 150);
}

TEST_F(LuckySpinTest, PrizesFollowTheirRules) {
    constexpr int kSurprise = static_cast<int>(SpinPrize::surprise), kDays = 150;
    StartAfter(0);
    // The player's first two spins are limited to the prizes from fan upwards.
    EXPECT_GE(Rules().Spin(), static_cast<int>(SpinPrize::fan));
    // Kept across the days, so the first prize of a day is also compared with the last one of the
    // day before.
    int last = Rules().Spin();
    EXPECT_GE(last, static_cast<int>(SpinPrize::fan));

    std::array<int, 6> wins{};
    for (int day = 0; day < kDays; ++day) {
        Rules().ResetDayData();
        const int surprises = wins[kSurprise];
        while (Rules().GetSpinState() != SpinState::Cant) {
            const int prize = Rules().Spin();
            EXPECT_TRUE(prize != last || prize == kSurprise);
            // The assignment inside the index moves `last` on after the comparison above. at()
            // throws on a prize outside the six.
            ++wins.at(last = prize);
        }
        EXPECT_GT(wins[kSurprise], surprises) << "every day has its surprise";
    }
    // Beyond the one a day that its rule brings, the surprise comes only as often as its weight allows.
    EXPECT_LT(wins[kSurprise], 2 * kDays);
    // The five plain prizes are equally likely, although the first has half the weight.
    for (const int prize : {0, 2, 3, 4, 5}) EXPECT_NEAR(wins[prize], (kDays * 6 - wins[kSurprise]) / 5, 35) << prize;
}

TEST_F(LuckySpinTest, TheCountStartsAfreshAtALaunchOnAnotherDay) {
    StartAfter(6);
    // At 13:00, 11 hours are left until midnight.
    clock.Set(clock.Now().Date().AddHours(13));
    EXPECT_EQ(Rules().RemainingTime(), "11h 0m");
    Skip(20 * 60);
    EXPECT_EQ(Rules().RemainingTime(), "10h 40m");

    // From 13:20 this leads to 01:20 on the next day. The count is kept at this launch and cleared
    // at the one a day later.
    Skip(12 * 3600);
    Restart();
    EXPECT_EQ(Rules().GetSpinState(), SpinState::Cant) << "the last run ended on this day";
    Quit();
    Skip(24 * 3600);
    Start();
    EXPECT_EQ(Rules().GetSpinState(), SpinState::Free);
}

}  // namespace
}  // namespace orvandel
