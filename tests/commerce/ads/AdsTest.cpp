/*
 * Drives interstitial, rewarded and banner ads through the placeholder ad service and checks when
 * they may show, what they report and how often they call back. A request goes to the manager, the
 * test lets time pass or raises a service event, and the shared completion counter tells whether
 * the callback ran. The counter is never reset by the fixture's helpers, so a test that wants a
 * fresh count sets it to zero itself. Failures are staged with the placeholder's own flags, and
 * clock jumps stand in for the waits between ads.
 */
#include "commerce/ads/AdManager.h"
#include "commerce/ads/AdPopups.h"
#include "commerce/ads/MaxRewardedAd.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "engine/scene/Time.h"
#include "services/Services.h"
#include "services/ads/PlaceholderAds.h"
#include "support/GameTest.h"
#include "support/SentAnalytics.h"

namespace orvandel {
namespace {

using testing::ElementsAre;

class AdsTest : public GameTest {
protected:
    // The cast relies on the current ad service being the placeholder, so a test that installs
    // another kind must not call this.
    static PlaceholderAds& Ads() { return static_cast<PlaceholderAds&>(*Services::Current().ads); }

    Callback<> Counted() {
        return {App::Owner(), [this] { ++completions; }};
    }
    bool AskForInterstitial() { return AdManager::CheckShowInterstitialAd(InterstitialType::Pause, {"", Counted()}); }
    bool AskForReward() { return MaxRewardedAd::Instance().ShowAd(Counted(), RewardedAdReward::Life); }
    // The extra fifth of a second lets the end of the ad take effect before a test looks at the
    // result.
    void WatchAd() { Wait(PlaceholderAds::kSeconds + 0.2f); }

    SentAnalytics sent{files};
    int completions = 0;
};

TEST_F(AdsTest, TheGateWeighsLevelWaitAndPurchases) {
    Start({.interstitials = true});
    clock.Set(DateTime(2025, 6, 12, 9));
    // Level 3 is refused however long the wait. At level 4 a wait of 120 seconds is not yet enough
    // for a limit of 120, but 121 is. A member is refused even at level 40.
    const struct {
        int level, secondsSinceAd;
        bool member, allowed;
    } cases[] = {{3, 999, false, false}, {4, 120, false, false}, {4, 121, false, true}, {40, 999, true, false}};
    for (const auto& [level, secondsSinceAd, member, allowed] : cases) {
        ReachLevel(level);
        CommonUtil::NoteDatetime(clock.Now().AddSeconds(-secondsSinceAd), "last_ad_time");
        GameUserData::Instance().RefreshVip(member);
        EXPECT_EQ(AdManager::ShouldShowInterstitialAd(120), allowed) << level << " " << secondsSinceAd;
    }
}

TEST_F(AdsTest, TestGroupsStartLaterAndSkipTheFirstAdOfEachDay) {
    // The groups are part of the settings the game starts with, so they have to be in place before
    // Start.
    options.settings["remote_values"] = {{"inter_3_10", "true"}, {"inter_first_pop_nopop", "true"}};
    Start({.level = 8, .interstitials = true});
    // A limit of zero seconds keeps the time since the last ad from being the reason for a
    // refusal.
    const auto ask = [] { return AdManager::ShouldShowInterstitialAd(0); };
    // Elements in braces are evaluated from left to right, so each pair holds the first and the
    // second answer in order. Both refusals at level 8 leave the spared first ad of the day
    // unused, as the pair at level 9 shows.
    EXPECT_THAT((std::vector{ask(), ask()}), ElementsAre(false, false));
    ReachLevel(9);
    EXPECT_THAT((std::vector{ask(), ask()}), ElementsAre(false, true));
    Skip(24 * 3600);
    EXPECT_THAT((std::vector{ask(), ask()}), ElementsAre(false, true));
}

TEST_F(AdsTest, TheFirstBreakOfATournamentRoundIsSpared) {
    Start({.level = 15, .interstitials = true});
    App::Prefs().SetInt("isShowActivity", 0);
    // The two calls are alike on purpose: the first uses up the spared break, so the second is
    // allowed.
    EXPECT_FALSE(AdManager::CheckShowShortInterstitialAd(InterstitialType::LevelFail));
    EXPECT_TRUE(AdManager::CheckShowShortInterstitialAd(InterstitialType::LevelFail));
}

TEST_F(AdsTest, AnInterstitialStopsTimeAndCompletesOnceWhenItCloses) {
    Start({.interstitials = true});
    ASSERT_TRUE(AskForInterstitial());
    EXPECT_TRUE(IsOpen("loadingAd"));
    EXPECT_FALSE(AskForInterstitial()) << "one is on its way already";
    // The refused request has called back at once while the accepted one still waits. Setting the
    // count to zero leaves the later checks with the accepted request alone.
    EXPECT_EQ(std::exchange(completions, 0), 1);

    Wait(1.6f);
    EXPECT_TRUE(Shows("Placeholder ad"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(completions, 0);
    WatchAd();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(sent.Product("inter_ad_show"),
                ElementsAre(Value{{"network", "Placeholder"}, {"place", "Pause"}, {"count", 1}}));
    // An ad is ready again, so the refusal below comes from the wait and not from a lack of ads.
    EXPECT_TRUE(MaxInterstitialAd::Instance().IsReady());
    EXPECT_FALSE(AskForInterstitial()) << "the wait begins anew";
}

TEST_F(AdsTest, ARequestCompletesOnceWhateverGoesWrong) {
    Start({.interstitials = true});
    Ads().failsToShow = true;
    ASSERT_TRUE(AskForInterstitial());
    Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sent.Product("inter_ad_show_fail").size(), 1);
    EXPECT_FALSE(MaxInterstitialAd::Instance().isShowing);

    // This is accepted right after the failure, so an ad that failed to show does not start the
    // wait between ads.
    ASSERT_TRUE(AskForInterstitial());
    // Taking the ad away after the request was accepted leaves nothing to show once the loading
    // popup is done.
    Ads().ready.clear();
    Wait(2);
    EXPECT_EQ(completions, 2) << "the ad expired behind the loading popup";

    // With no ad ready the request is refused, yet its callback still runs, so a caller that waits
    // for it is not left hanging.
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(sent.Product("ad_no_ready"), ElementsAre(Value{{"type", "inter"}}));
}

TEST_F(AdsTest, TheAdFreePackIsOfferedAtWideningGaps) {
    Start();
    std::vector<int> offeredAt;
    for (int request = 1; request <= 54; ++request)
        if (RemoveAdPopup::CheckShowRemoveAd()) offeredAt.push_back(request);
    // The gaps between offers are 5, 7 and 9 requests and then stay at 10.
    EXPECT_THAT(offeredAt, ElementsAre(3, 8, 15, 24, 34, 44, 54));
}

TEST_F(AdsTest, DecliningThePackShowsTheAdAndBuyingItDoesNot) {
    for (const bool buys : {false, true}) {
        Start({.interstitials = true, .config = [](auto& switches) { switches.show_ad_wait = false; }});
        Skip(3600);
        completions = 0;
        // These two requests bring the count to two, so the interstitial asked for next is the
        // third, the one at which the pack is first offered.
        for (int earlier = 0; earlier < 2; ++earlier) RemoveAdPopup::CheckShowRemoveAd();
        ASSERT_TRUE(AskForInterstitial());
        ASSERT_TRUE(TapWhenReady(buys ? "sureBtn" : "PressClose"));
        // Tap tells whether the button was there, so this confirms the purchase in one round and
        // proves in the other that declining opened no purchase.
        EXPECT_EQ(Tap("ConfirmPurchase"), buys);
        EXPECT_EQ(Ads().IsShowingCard(), !buys);
        WatchAd();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(*AdManager::isWaittingAd);
        EXPECT_THAT(OpenPopups(), ElementsAre());
    }
}

TEST_F(AdsTest, ARewardIsPaidOnceAndOnlyForAWholeAd) {
    Start();
    ASSERT_TRUE(AskForReward());
    ASSERT_TRUE(TapWhenReady("SkipAd"));
    // The full length of an ad passes after the skip, to show that the reward does not arrive late
    // either.
    WatchAd();
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(AskForReward());
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    WatchAd();
    // Repeats the reward event after the ad has paid, which must not pay a second time.
    Ads().EventsOf(AdFormat::Rewarded).rewardReceived.Raise({});
    EXPECT_EQ(completions, 1);

    Ads().failsToShow = Ads().failsToLoad = true;
    ASSERT_TRUE(AskForReward());
    Wait(0.5f);
    EXPECT_FALSE(AskForReward());
    Wait(0.3f);
    EXPECT_TRUE(Shows("Loading ads..."));
    EXPECT_EQ(completions, 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    Start();
    // The waits add up to 190 seconds; at eightfold speed they pass in about 24, within the limit
    // of 30.
    Time::SetScale(8);
    Ads().failsToShow = Ads().failsToLoad = true;
    std::vector<double> failedAt;
    Ads().EventsOf(AdFormat::Rewarded).loadFailed.Subscribe(App::Owner(), [&](const AdError&) {
        failedAt.push_back(Time::Now());
    });
    AskForReward();
    ASSERT_TRUE(WaitUntil([&] { return failedAt.size() == 8; }, 30));
    // Eight failures leave seven gaps, which double from 2 seconds and stop growing at 64.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(waits); ++i) EXPECT_NEAR(failedAt[i + 1] - failedAt[i], waits[i], 0.5) << i;
}

TEST_F(AdsTest, TheBannerBelongsToLevelsAndMakesWayForTheShop) {
    StartLevel();
    EXPECT_TRUE(Shows("Placeholder ad"));
    Popups().ShowShop();
    EXPECT_FALSE(Shows("Placeholder ad"));
    Popups().CloseShop();
    Wait(0.6f);
    EXPECT_TRUE(Shows("Placeholder ad"));
    Hub().GameBack();
    WaitForHome();
    EXPECT_FALSE(Shows("Placeholder ad"));
}

TEST_F(AdsTest, RevenueIsReportedByThresholdAndByCentWithinADay) {
    Start();
    const struct {
        const char* country;
        double revenue;
        bool relaunch;
        int hoursLater;
        std::vector<std::string> events;
    } impressions[] = {
        {"US", 0.004, false, 0, {}},
        {"US", 0.004, false, 0, {}},
        {"FR", 5, false, 0, {}},
        {"US", 0.004, true, 0, {"Total_Ads_Revenue_001"}},
        {"US", 0.6, false, 0, {"AdLTV_OneDay_Top50Percent", "Total_Ads_Revenue_001"}},
        {"US", 0.3, true, 0, {"Total_Ads_Revenue_001"}},
        {"US", 0.25, true, 24, {"AdLTV_OneDay_Top50Percent", "Total_Ads_Revenue_001"}},
        {"US", 0.25, false, 24, {"AdLTV_OneDay_Top10Percent", "Total_Ads_Revenue_001"}},
    };
    // The row is copied because its list of events is extended below. Three times 0.004 makes
    // 0.012 and passes the first cent, even across a relaunch, while the 5 from a country without
    // thresholds adds nothing. On the later days, 0.25 after a relaunch counts alone and meets the
    // lower threshold; the next 0.25 comes without a relaunch and brings the total to 0.5.
    for (auto [country, revenue, relaunch, hoursLater, events] : impressions) {
        Skip(hoursLater * 3600);
        if (relaunch) Restart();
        // Of two equal thresholds the first one given is reported.
        GlobalConfig::Instance().data.taichi = {{"US", {{"10", 0.5f}, {"50", 0.25f}, {"05", 0.5f}}}};
        device.countryCode = country;
        sent.Forget();
        Ads().EventsOf(AdFormat::Banner).revenuePaid.Raise({.revenue = revenue});
        // This event closes the list for all impressions, so the table leaves it out.
        events.emplace_back("Ad_Impression_Revenue");
        EXPECT_EQ(sent.Names(SentAnalytics::Service::App), events) << revenue;
    }
}

}  // namespace
}  // namespace orvandel
