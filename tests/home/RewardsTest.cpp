/*
 * Checks the rewards outside a level's own end: coins in flight, treasure chests, the rating, the
 * daily member reward and the older end screens. The tests compare three views of the same money,
 * the balance, the saved pref and the counter on screen, which may lag behind while coins fly.
 * Interruptions, double taps and damaged prefs are used to show that each reward is paid once.
 */
#include <limits>
#include <set>

#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "engine/ui/Image.h"
#include "home/chests/TreasureReward.h"
#include "home/legacy/NextLevel_New.h"
#include "home/page/HomeUI.h"
#include "home/piggy/Piggy_Anim.h"
#include "home/rewards/TakeScore.h"
#include "home/rewards/VipMedal.h"
#include "home/wallet/AnimMoveTool.h"
#include "support/RewardTest.h"

namespace orvandel {
namespace {

class RewardsTest : public RewardTest {
protected:
    // One sum over the three kinds, because a chest splits its boosters between them at random.
    static int Boosters() { return Record().autoTipCount + Record().windCount + Record().freezeCount; }
    static int NextLevelChest() { return App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox); }

    // Opens a chest and returns its component. The Frame lets the popup come up before it is
    // looked for; the caller has to close or open the chest before showing the next.
    TreasureReward& ShowChest(bool purple) {
        purple ? Popups().ShowPurpleReward() : Popups().ShowReward();
        Frame();
        return *Scene::Find<TreasureReward>();
    }
};

TEST_F(RewardsTest, CoinsAreSavedAtOnceAndShownAsTheyLand) {
    Start({.coins = 0});
    Node& host = Scene::Root().AddChild();
    bool ended = false;
    // Pays 50 at once; the flight is mere display, and the callback runs when it has ended.
    AnimMoveTool::ShowAnim_Coin(host, host, nullptr, 50, {host, [&] { ended = true; }});
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(App::Prefs().GetInt(CoinsManager::LOCALKEY_COINS), 50);
    Wait(1.1f);
    EXPECT_EQ(ShownCoins(), 0);
    ASSERT_TRUE(WaitUntil([] { return ShownCoins() >= 4; }));
    // The wait ends as soon as the counter shows 4 or more, so exactly 4 means that the first
    // coins add a small part and not the whole 50.
    EXPECT_EQ(ShownCoins(), 4);
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(ShownCoins(), 50);
    Wait(2);
    // The nodes of the flying coins must have been removed from their host.
    EXPECT_EQ(host.ChildCount(), 0);
}

// Breaks flights by hiding, destroying or emptying the host and by a restart, each before the
// coins set off and in mid-flight. The balance and the counter must both end on the full amount.
TEST_F(RewardsTest, NoCoinInFlightIsLostOrPaidTwice) {
    Start({.coins = 0});
    const std::function<void(Node&)> mishaps[] = {
        [](Node& host) { host.SetActive(false); },
        [](Node& host) { host.Destroy(); },
        [](Node& host) { host.DestroyChildren(); },
        [this](Node&) { Restart(); },
    };
    int owed = 0;
    for (const auto& mishap : mishaps) {
        for (float flown : {0.0f, 1.25f}) {
            Node& host = Scene::Root().AddChild();
            // Three flights at once make 102 coins. An amount of 0 must add nothing and do no
            // harm.
            for (int amount : {100, 2, 0}) AnimMoveTool::ShowAnim_Coin(host, host.AddChild(), nullptr, amount);
            Wait(flown);
            // The host may be gone after this, so nothing below touches it.
            mishap(host);
            Wait(2.5f);
            // EXPECT_EQ evaluates its arguments once, so the sum grows by 102 a round and the next
            // line sees the new value.
            EXPECT_EQ(Coins(), owed += 102);
            EXPECT_EQ(ShownCoins(), owed);
        }
    }

    // On a hidden host no animation can be relied on, yet the coins must be paid at once.
    Node& hidden = Scene::Root().AddChild();
    hidden.SetActive(false);
    AnimMoveTool::ShowAnim_Coin(hidden, hidden, nullptr, 7);
    EXPECT_EQ(Coins(), owed + 7);
}

TEST_F(RewardsTest, AChestPaysWhatItShowsOnce) {
    Start({.level = 12, .coins = 0, .record = [](UserData& record) { record.starCount = 520; }});
    int coins = 0, boosters = Boosters();
    for (bool purple : {false, true}) {
        // Adds the gold that the chest shows before it is opened; the payment is held to that
        // number.
        coins += ShowChest(purple).gold;
        ASSERT_TRUE(TapWhenReady("openButton"));
        DoubleTap("openButton");
        Wait(3);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Boosters(), boosters += 2);
        // The level chest moves its threshold to 10, and the purple one must leave it there.
        EXPECT_EQ(NextLevelChest(), 10);
        // The stars suffice for one purple chest: it can be picked after the level chest and no
        // longer after its own.
        EXPECT_EQ(Hub().homeUI->CanPickStarTreasure(), !purple);
    }
}

TEST_F(RewardsTest, AChestNeverRepeatsItsPairAndTheFirstLevelChestHoldsNoTips) {
    Start();
    std::set<int> tipCounts;
    // Starts `last` at -1, which no tip count equals, so the first chest passes the comparison.
    for (int i = 0, last = -1; i < 30; ++i) {
        // Shows 24 purple chests and then 6 level chests. They are closed unopened, so each of the
        // last six is still the player's first.
        const bool purple = i < 24;
        const TreasureReward& chest = ShowChest(purple);
        EXPECT_TRUE(chest.gold >= 10 && chest.gold <= 29) << chest.gold;
        EXPECT_EQ(chest.idea + chest.freeze, 2);
        EXPECT_TRUE(purple ? chest.idea != last : chest.idea == 0) << i;
        tipCounts.insert(last = chest.idea);
        Popups().CloseReward();
        Wait(0.3f);
    }
    // Two boosters split into tips and freezes allow 0, 1 or 2 tips, and all three must turn up.
    EXPECT_EQ(tipCounts.size(), 3u);
}

TEST_F(RewardsTest, OnlyFiveStarsOpenTheStore) {
    // Set before Start, so the app has the address from its launch.
    options.settings["store_url"] = "https://store.example/app?id=";
    Start();
    Popups().OpenTakeScore(false);
    ASSERT_TRUE(TapWhenReady("star5"));
    ASSERT_TRUE(Tap("star4"));
    // Going back from five stars to four must put out the last star, index 4, and the lower rating
    // is the one that counts on submit.
    EXPECT_FALSE(Scene::Find<TakeScore>()->starImages[4]->IsShown());
    DoubleTap("submitButton");
    Wait(0.5f);
    EXPECT_TRUE(device.openedUrls.empty());
    EXPECT_TRUE(OpenPopups().empty());

    Popups().OpenTakeScore(true);
    // Without a star chosen, the submit button must not be ready.
    EXPECT_FALSE(TapWhenReady("submitButton", 1));
    ASSERT_TRUE(Tap("star5"));
    DoubleTap("submitButton");
    Wait(0.5f);
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://store.example/app?id=com.orvandel.app"});
    // Opened with true, the rating leads on to the piggy bank; opened with false, it left no popup
    // behind.
    EXPECT_TRUE(Scene::Find<Piggy_Anim>());
}

TEST_F(RewardsTest, QuittingOnTheRatingFillsNoPiggyBank) {
    Start();
    Popups().OpenTakeScore(true);
    Frame();
    Restart();
    EXPECT_EQ(CoinsManager::Instance().piggyBankCount, 0);
}

TEST_F(RewardsTest, AMemberIsPaidOnceADay) {
    Start({.coins = 0});
    const int boosters = Boosters();
    for (int day = 1; day <= 2; ++day) {
        Popups().OpenVipMedal();
        // On the second day two copies of the popup are open. The clicks are raised directly,
        // since a tap would reach just the upper one, and together they must pay a single reward.
        if (day == 2) {
            Popups().OpenVipMedal();
            Wait(0.5f);
            for (VipMedal* copy : Scene::FindAll<VipMedal>()) copy->claimButton->onClick.Raise();
        } else {
            DoubleTap("claimButton");
        }
        Wait(3);
        EXPECT_EQ(Coins(), 100 * day);
        EXPECT_EQ(Boosters(), boosters + 2 * day);

        Popups().OpenVipMedal();
        // Opened again on the same day, the popup offers no claim, just its OK button.
        EXPECT_FALSE(TapWhenReady("claimButton", 0.5f));
        ASSERT_TRUE(Tap("okButton"));
        Wait(0.5f);
        Skip(24 * 3600);
    }
}

TEST_F(RewardsTest, TheLegacyScreensLeadOnUnlessAChestWaits) {
    const struct {
        void (*open)();
        std::string_view next;
    } screens[] = {
        {[] { Popups().ShowLevelNext(0.5f); }, "nextButton"},
        {[] { Popups().ShowLevelNextOld(); }, "nextButton"},
        {[] { Popups().ShowUnLockMedal(); }, "NextLevelButton"},
    };
    for (bool chestWaits : {false, true}) {
        for (const auto& [open, next] : screens) {
            Quit();
            StartLevel({.level = 9, .prepare = [=] {
                            // At level 9, a threshold of 5 has been reached and a chest waits at
                            // home; 10 has not, so the button leads straight on to the next level.
                            App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, chestWaits ? 5 : 10);
                        }});
            open();
            ASSERT_TRUE(TapWhenReady(next));
            EXPECT_EQ(WaitForHome(1), chestWaits) << next;
            EXPECT_TRUE(OpenPopups().empty());
        }
    }
}

// A damaged threshold, far below the level or the stars, would open one chest after another.
TEST_F(RewardsTest, ChestThresholdsFromDiskAreHeldToTheRangesOfLevelsAndStars) {
    Start({.level = 9, .prepare = [] {
               for (std::string_view key : {GameConfigKey::LOCALKEY_LevelBox, StoredKeys::StarBox})
                   App::Prefs().SetInt(key, std::numeric_limits<int>::min());
           }});
    HomeUI& home = *Hub().homeUI;
    int levelChests = 0, starChests = 0;
    while (home.CanPickLevelTreasure() && ++levelChests < 10) home.OpenLevelTreasure();
    while (home.CanPickStarTreasure() && ++starChests < 10) home.OpenStarTreasure();
    // The lowest int is raised to 0. The chests at 0 and 5 can be opened at level 9, and the next
    // one at 10 cannot.
    EXPECT_EQ(levelChests, 2) << "those of levels 0 and 5";
    EXPECT_EQ(starChests, 1);
    EXPECT_EQ(Record().starCount, 0);
}

TEST_F(RewardsTest, AChestOpenedInPlacePaysOnce) {
    StartLevel({.level = 9, .coins = 0});
    const int boosters = Boosters();
    Popups().Open({"NextLevel", PopShowType::Scale, BuildNextLevelNew})->Get<NextLevel_New>()->ShowSlider(0.5f);
    DoubleTap("redButton");
    // Read before the chest is opened, because its popup is gone when the payment is checked.
    const int gold = Scene::Find<TreasureReward>()->gold;
    DoubleTap("openButton");
    Wait(4);
    // The chest opens on top of the screen and must give way to it again, with the bar now
    // counting towards level 10.
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"NextLevel"});
    EXPECT_EQ(Coins(), gold);
    EXPECT_EQ(Boosters(), boosters + 2);
    EXPECT_TRUE(Shows("9/10"));
    EXPECT_FALSE(Tap("redButton"));

    ASSERT_TRUE(Tap("homeButton"));
    Wait(0.5f);
    // Level 9 lies four fifths of the way from 5 to 10, so 0.8 is saved for the next showing.
    EXPECT_FLOAT_EQ(App::Prefs().GetFloat(NextLevel_New::leveLastProgress), 0.8f);
}

TEST_F(RewardsTest, TheBeatenShareStaysBelievable) {
    Start();
    const struct {
        int left, time, triples, least, most;
    } cases[] = {
        {30, 120, 20, 33, 33}, {100, 120, 20, 80, 98}, {1, 120, 20, 3, 3}, {0, 30, 20, 80, 98}, {9, 9, 20, 80, 98}};
    for (const auto& [left, time, triples, least, most] : cases) {
        const int share = NextLevel_New::BeatenShare(left, time, triples);
        EXPECT_TRUE(share >= least && share <= most) << left << " of " << time << ": " << share;
    }
}

}  // namespace
}  // namespace orvandel
