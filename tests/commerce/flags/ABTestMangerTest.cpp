/*
 * Checks who belongs to a remotely configured test group, and that the membership is kept and
 * reported as it should be. Each launch feeds in remote values and an installed version, lets the
 * fetch finish and then asks the group questions. Several launches in one test share the stored
 * preferences, so later expectations depend on what earlier fetches left behind.
 */
#include "commerce/flags/ABTestManger.h"

#include "services/analytics/LocalAnalytics.h"
#include "support/CoreTest.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ABTestMangerTest : public CoreTest {
protected:
    void LaunchWith(Value remoteValues, std::string installVersion, FetchResult fetch = {}) {
        game.options.settings["remote_values"] = std::move(remoteValues);
        Launch([&] {
            auto analytics = std::make_shared<LocalAppAnalytics>();
            analytics->fetchResult = fetch;
            Services::Current().appAnalytics = analytics;
        });
        Player().data.installVersion = std::move(installVersion);
        BaseEventManager::CheckFirebaseEnable();
        // Gives the fetch time to deliver its result before a test asks for a group.
        game.Wait(0.1f);
    }
};

TEST_F(ABTestMangerTest, OnlyInstallsNewerThanATestTakePart) {
    const Value groups = {{"inter_3_10", "true"}, {"is_item_first", "true"}};
    // The two tests draw their lines in opposite directions: late ads start above 1.4.16, while
    // item first holds at 1.4.14 and has ended by 1.4.16.
    const struct {
        const char* installed;
        bool lateAds, itemFirst;
    } cases[] = {{"1.4.14", false, true}, {"1.4.16", false, false}, {"1.4.17", true, false}};
    for (const auto& [installed, lateAds, itemFirst] : cases) {
        LaunchWith(groups, installed);
        EXPECT_EQ(ABTestManger::IsInterstitialAdPlanLevel(), lateAds) << installed;
        EXPECT_EQ(ABTestManger::IsItemFirst(), itemFirst) << installed;
    }
}

TEST_F(ABTestMangerTest, AGroupIsReportedOnceAndKeptUntilAnotherIsNamed) {
    LaunchWith({{"inter_3_10", "true"}}, "1.5.0");
    EXPECT_THAT(*FirebaseAb::enterAbDic, IsEmpty());
    EXPECT_TRUE(ABTestManger::IsInterstitialAdPlanLevel());
    App::Prefs().SetInt("Level-Index", 2);

    // "default" names no group, so the stored "true" remains in force; the "false" further down
    // does replace it.
    LaunchWith({{"inter_3_10", "default"}}, "1.5.0");
    EXPECT_THAT(*FirebaseAb::enterAbDic, ElementsAre(Pair("inter_3_10", "true"))) << "joined at the start from level 2";
    EXPECT_TRUE(ABTestManger::IsInterstitialAdPlanLevel());

    LaunchWith({{"inter_3_10", "false"}}, "1.5.0");
    EXPECT_FALSE(ABTestManger::IsInterstitialAdPlanLevel());
    EXPECT_THAT(sent.Product("enter_ab"), ElementsAre(Value{{"key", "inter_3_10"}}));
}

TEST_F(ABTestMangerTest, AFinishedTestHoldsForEveryoneEvenWhenALaterFetchFails) {
    LaunchWith({{"inter_00_47", "true"}, {"ab_finish", R"({"inter_00_47":true})"}}, "1.0.0");
    EXPECT_TRUE(ABTestManger::IsInterstitialAdPlan4070());
    EXPECT_THAT(sent.Product("enter_ab"), IsEmpty());
    EXPECT_THAT(*FirebaseAb::enterAbDic, IsEmpty());

    // A failed fetch keeps the list of finished tests. The unreadable list below comes with a
    // successful fetch and clears it, so the old install falls out again.
    LaunchWith({}, "1.0.0", {.status = FetchResult::Status::Failure});
    EXPECT_TRUE(ABTestManger::IsInterstitialAdPlan4070());

    LaunchWith({{"inter_00_47", "true"}, {"ab_finish", "unreadable"}}, "1.0.0");
    EXPECT_FALSE(ABTestManger::IsInterstitialAdPlan4070());
}

}  // namespace
}  // namespace orvandel
