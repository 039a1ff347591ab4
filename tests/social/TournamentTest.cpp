/*
 * Plays tournament rounds in the real game by moving the clock, tapping the popups and ending runs
 * by a quit or a kill, then compares what the player holds with the prize due. A round leads from
 * the notice to the table, and past its end to the award. A test reads `Holdings()` before the
 * award is settled and passes that reading to a second call, which gives the difference. The last
 * four tests take the stored table, the rivals' gains, the star counter and the ordinals by
 * themselves.
 */
#include "core/config/GameConfigModel.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Assets.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "home/page/HomeUI.h"
#include "social/SocialTest.h"
#include "social/tournament/Rivals.h"
#include "social/tournament/TournamentPopups.h"
#include "widgets/Effects.h"

namespace orvandel {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;
constexpr CommonRewardModel kFirstPrize{.coins = 500, .tip = 5, .fan = 5};
constexpr std::string_view kNotice = "activityNoticeUI", kTable = "activityLeaderboard", kReward = "activityRewardUI";

// `JoinAndCollect` starts the game with a player at level 15, so a test reads its first
// `Holdings()` after that call, not before it.
class TournamentTest : public SocialTest {
protected:
    static ActivityManager& Tournament() { return ActivityManager::Instance(); }
    static void ReturnHome() { HomeUI::OnGomeHome->Raise(); }

    /// Joins, closes the table, and only then gains stars.
    void JoinAndCollect(int stars) {
        Start({.level = 15, .tournament = true});
        Press("PressOk");
        EXPECT_TRUE(IsOpen(kTable));
        Press("PressClose");
        GameUserData::Instance().AddStar(stars);
    }

    void EndAndReturnHome() {
        // Three days outlast a round whatever the hour it began: one opened at midnight ends after
        // 24 + 24 + 8 = 56 hours, and this skips 72.
        Skip(3 * kDay);
        ReturnHome();
        Wait(0.5f);
    }
};

TEST_F(TournamentTest, OpensFromLevel15WhileSwitchedOnAndEndsAtEightTwoDaysLater) {
    Start({.level = 14, .tournament = true});
    EXPECT_FALSE(IsOpen(kNotice));
    // The level now suffices, so the switch alone must keep both the notice and the button away.
    Start({.level = 15, .tournament = true, .config = [](auto& s) { s.is_activity_time = false; }});
    EXPECT_FALSE(IsOpen(kNotice));
    EXPECT_FALSE(FindPressable("activityBtn"));

    // Moves the clock to 23:00 of the next day. From there one hour is left of that day, then come
    // a full day and eight hours, which makes the 33 hours expected below.
    Skip(static_cast<double>(CommonUtil::Now().Date().AddHours(24 + 23).ToUnixSeconds() - clock.UnixSeconds()));
    Start({.level = 15, .tournament = true, .config = [](auto& s) { s.is_activity_time = true; }});
    EXPECT_TRUE(IsOpen(kNotice));
    EXPECT_NEAR(Tournament().leftTime, 33 * kHour, 20);
}

TEST_F(TournamentTest, DecliningMakesNoTableAndWinsNothing) {
    const std::pair<const char*, std::function<void()>> rounds[] = {
        {"the first round", [&] { Start({.level = 15, .tournament = true}); }},
        {"a round after a claimed one, in the same run",
         [&] {
             // The round before this one was joined, won and claimed, so its leftovers must not
             // count as having joined the new round.
             Skip(8 * kDay);
             JoinAndCollect(9000);
             EndAndReturnHome();
             Press("button");
             Press("Claim");
             Wait(3);
             Skip(8 * kDay);
             ReturnHome();
         }},
    };
    for (const auto& [name, open] : rounds) {
        open();
        ASSERT_TRUE(IsOpen(kNotice)) << name;
        Press("PressClose");
        GameUserData::Instance().AddStar(50);
        // The table is written on joining, not on seeing the notice, so stars gained after
        // declining leave no file behind.
        EXPECT_FALSE(files.Exists(ActivityManager::localPath)) << name;
        Press("activityBtn");
        EXPECT_TRUE(IsOpen(kNotice)) << name;
        Press("PressClose");

        const CommonRewardModel before = Holdings();
        EndAndReturnHome();
        EXPECT_THAT(OpenPopups(), testing::IsEmpty()) << name;
        EXPECT_FALSE(FindPressable("activityBtn")) << name;
        EXPECT_EQ(Holdings(before), CommonRewardModel()) << name;
    }
}

TEST_F(TournamentTest, LateStarsWinFirstPlaceAndTheNextRoundOpensAWeekLater) {
    JoinAndCollect(9000);
    Restart();
    const CommonRewardModel before = Holdings();
    EndAndReturnHome();
    EXPECT_TRUE(Shows("Award for the 1st place in the Star Collector Tournament"));
    Press("button");
    Press("Claim");
    Wait(3);
    EXPECT_EQ(Holdings(before), kFirstPrize);
    // The round's end is reported once, although the game was restarted after the stars were won.
    EXPECT_EQ(Events("activity_end", "attribution").size(), 1u);
    EXPECT_FALSE(files.Exists(ActivityManager::localPath));

    // Brackets the week between rounds: after 6.9 days neither popup nor button is there, and 0.2
    // days more, 7.1 in all, bring the notice back.
    Skip(6.9 * kDay);
    Restart();
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_FALSE(FindPressable("activityBtn"));
    EXPECT_EQ(Holdings(before), kFirstPrize);
    Skip(0.2 * kDay);
    ReturnHome();
    EXPECT_TRUE(IsOpen(kNotice));
}

TEST_F(TournamentTest, AShownRewardIsPaidOnceHoweverItsPopupEnds) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed", [&] { Popups().CloseActivityRewardUI(); }},
        {"quit", [&] { Restart(); }},
        {"quit with the coins in flight",
         [&] {
             Press("button");
             Tap("Claim");
             Restart();
         }},
        {"killed on the award", [&] { KillAndRestart(); }},
        {"killed with the coins in flight",
         [&] {
             Press("button");
             Tap("Claim");
             Wait(0.3f);
             KillAndRestart();
         }},
        {"killed",
         [&] {
             // Without its node's farewell, as when the process dies.
             const std::string debt = App::Prefs().GetString("activity_owed_reward");
             // With the key gone, the ending run has no debt to settle. `prepare` puts it back for
             // the next start, which must pay it from the stored text alone.
             App::Prefs().DeleteKey("activity_owed_reward");
             Start({.level = 15, .tournament = true, .prepare = [&] {
                        App::Prefs().SetString("activity_owed_reward", debt);
                    }});
         }},
    };
    for (const auto& [name, end] : endings) {
        JoinAndCollect(9000);
        // Read before the round ends, so that the prize counts whether it is paid at the settling,
        // at the claim or at the next start.
        const CommonRewardModel before = Holdings();
        EndAndReturnHome();
        ASSERT_TRUE(IsOpen(kReward)) << name;
        end();
        Wait(1);
        // One more start, which would pay a second time if the debt were still stored.
        Restart();
        EXPECT_EQ(Holdings(before), kFirstPrize) << name;
        EXPECT_FALSE(files.Exists(ActivityManager::localPath)) << name;
        // Takes the clock past the week's pause, so that the next ending finds an open round to
        // join.
        Skip(8 * kDay);
    }
}

// A kill as the award is settled, before its popup has opened: once with the table gone as the settling left it,
// once with it still on disk, as a kill before its removal leaves it. The next start pays the award once and offers it
// no more.
TEST_F(TournamentTest, AKillAsTheAwardIsSettledPaysItOnce) {
    for (const bool tableLeft : {false, true}) {
        SCOPED_TRACE(tableLeft ? "the table left on disk" : "the table removed");
        JoinAndCollect(9000);
        const std::string table = files.Read(ActivityManager::localPath).value();
        const CommonRewardModel before = Holdings();
        Skip(3 * kDay);
        // Calls the two checks directly in place of `ReturnHome`, so the award is settled while
        // its popup is still unopened.
        Tournament().CheckActivityBegin();
        ASSERT_TRUE(Tournament().CheckRewardUI());
        if (tableLeft) files.Write(ActivityManager::localPath, table);
        KillAndRestart();
        ReturnHome();
        Wait(3);
        EXPECT_FALSE(IsOpen(kReward));
        EXPECT_FALSE(FindPressable("activityBtn"));
        EXPECT_EQ(Holdings(before), kFirstPrize);
        Skip(8 * kDay);
    }
}

// A kill after the table's removal and before the step that settles the award is stored would find an ended
// tournament in which no table places the player. An outer batch holds that step back while the kill's moment is taken.
TEST_F(TournamentTest, AKillBeforeTheSettlingIsStoredFindsTheTableAndPaysTheAward) {
    JoinAndCollect(9000);
    const CommonRewardModel before = Holdings();
    Skip(3 * kDay);
    Tournament().CheckActivityBegin();
    {
        const Preferences::Batch unstored(App::Prefs());
        ASSERT_TRUE(Tournament().CheckRewardUI());
        // Has to stand inside the block: once the batch ends, the settling is no longer held back,
        // and the kill would find it stored.
        KillAsOfNow();
    }
    KillAndRestart();
    ReturnHome();
    Wait(0.5f);
    // The popup opens here, unlike in the test above, because the stored state still knows nothing
    // of a settled award.
    ASSERT_TRUE(IsOpen(kReward));
    Press("button");
    Press("Claim");
    Wait(3);
    EXPECT_EQ(Holdings(before), kFirstPrize);
    EXPECT_FALSE(files.Exists(ActivityManager::localPath));
}

TEST_F(TournamentTest, TheCountdownEndsItAndALowPlaceDrawsItsGift) {
    JoinAndCollect(1);
    Skip(Tournament().leftTime - 10);
    ReturnHome();
    // The clock is put back: the countdown runs out early, and must pick up again.
    Skip(-5);
    // Ten seconds were left and the clock went back five, so the round has 15 to go. After 12 the
    // first countdown has run out with 3 seconds remaining, and the round must still be on; after
    // 18 it is over.
    Wait(12);
    EXPECT_TRUE(Tournament().isActivity);
    Wait(6);
    EXPECT_TRUE(Shows("END"));

    Restart();
    EXPECT_FALSE(IsOpen(kReward));
    const CommonRewardModel before = Holdings();
    // A low place does not bring up its award at the start; the player fetches it with the button.
    Press("activityBtn");
    EXPECT_TRUE(Shows("Award for the 50th place in the Star Collector Tournament"));
    Press("button");
    Press("Claim");
    Wait(3);
    const CommonRewardModel gift = Holdings(before);
    EXPECT_THAT(gift.coins, testing::AllOf(testing::Ge(10), testing::Le(29)));
    // The coins fix the split of the two boosters. With 12 coins the remainder is 0, giving one
    // tip and one fan; with 13 it is two tips and no fan; with 14 no tip and two fans.
    EXPECT_EQ(gift.tip, (std::array{1, 2, 0}[gift.coins % 3]));
    EXPECT_EQ(gift.tip + gift.fan, 2);
}

TEST_F(TournamentTest, TheTablePreviewsGiftsAndKeepsANewNameAsWritten) {
    Start({.level = 15, .tournament = true});
    Press("PressOk");
    EXPECT_TRUE(Shows("99+"));
    Press("giftButton");
    EXPECT_TRUE(Shows("500"));
    Drag({270, 400}, {270, 500});
    EXPECT_FALSE(Shows("500"));

    Press("ChangeNameButton");
    Press("Input");
    Type("<size=9>");
    Press("AdButton");
    // The typed text follows the name already in the field. It looks like a markup tag and must be
    // shown and stored as plain characters.
    EXPECT_TRUE(Shows("You<size=9>"));
    Restart();
    EXPECT_EQ(Tournament().NowName(), "You<size=9>");
}

TEST_F(TournamentTest, ReadsAndWritesTheStoredFormAndIgnoresAnythingElse) {
    Start();
    std::filesystem::copy_file(Assets::Root().parent_path() / "test-data/records/ActivityCache.dat",
                               files.PathOf(ActivityManager::localPath));
    const std::string sample = files.Read(ActivityManager::localPath).value();
    ASSERT_TRUE(Tournament().ReadFromLocal());
    EXPECT_EQ(Tournament().data->userList.at(1).collectionNum, 480);
    EXPECT_EQ(Tournament().NowName(), "You");
    // Removes the sample, so that the comparison below reads what `SaveToLocal` wrote.
    files.Delete(ActivityManager::localPath);
    Tournament().SaveToLocal();
    // Compared inside `EXPECT_TRUE`, which keeps a mismatch from printing both files in full.
    EXPECT_TRUE(files.Read(ActivityManager::localPath) == sample);

    Tournament().data->myModelIndex = 50;
    Tournament().SaveToLocal();
    EXPECT_FALSE(Tournament().ReadFromLocal());
    // The sample cut to its first 900 bytes must be refused as a whole, not read in part.
    files.Write(ActivityManager::localPath, sample.substr(0, 900));
    EXPECT_FALSE(Tournament().ReadFromLocal());
}

TEST_F(TournamentTest, RivalsCatchUpWithThePaceOfTheirPlace) {
    Start();
    const struct {
        int secondsLeft, place, stars, most;
    } cases[] = {
        {0, 1, 200, 272}, {0, 7, 40, 46},     {0, 20, 60, 71},     {0, 20, 80, 80},
        {60, 1, 10, 10},  {86400, 3, 80, 91}, {180000, 1, 15, 15},
    };
    for (const auto& [secondsLeft, place, stars, most] : cases) {
        // All rows begin equal, so the spread afterwards is the work of `Advance`. Two thousand of
        // them let both the smallest and the largest gain turn up: in the first case from 0 to 72,
        // hence 200 to 272.
        std::vector<ActivityManager::UserModel> table(2000, {place, "", stars});
        // The player's own row, marked by the last member, must gain nothing. It is taken out
        // again before the minimum is sought, where its 0 would win.
        table.push_back({place, "", 0, true});
        Rivals::Advance(table, secondsLeft);
        EXPECT_EQ(table.back().collectionNum, 0);
        table.pop_back();
        const auto [lowest, highest] = std::ranges::minmax(table, {}, &ActivityManager::UserModel::collectionNum);
        EXPECT_EQ(std::pair(lowest.collectionNum, highest.collectionNum), std::pair(stars, most)) << place;
    }
}

TEST_F(TournamentTest, TheStarCounterAddsUpAndSettlesAfterEachPop) {
    Start();
    Node& root = Hub().homeUI->GetNode().AddChild("FlowerGoals");
    auto& goals = root.Add<FlowerGoals>();
    Group(Figure({}, 40).Into(goals.currentText), Icon("icon/star", 80).Into(goals.currentImage),
          Icon("fx/glow", 80).Into(goals.border), Confetti().Into(goals.particle))
        .AddTo(root);
    for (const int gain : {3, 4}) {
        goals.SetupImageWithFlower(gain);
        // A quarter of a second in, the star stands at about twice its size with the border lit;
        // by 0.65 seconds both are back. The second gain shows that a pop starts again from the
        // settled state.
        Wait(0.25f);
        EXPECT_TRUE(goals.border->IsShown());
        EXPECT_NEAR(goals.currentImage->GetNode().LocalScale().x, 2, 0.2f);
        Wait(0.4f);
        EXPECT_FALSE(goals.border->IsShown());
        EXPECT_FLOAT_EQ(goals.currentImage->GetNode().LocalScale().x, 1);
    }
    EXPECT_EQ(goals.currentText->GetText(), "7");
}

TEST(Ordinals, FollowTheLastDigitExceptInTheTeens) {
    // `atoi` stops at the first letter, so each text is both the input and the expected result:
    // "11th" gives 11, which must come back as "11th" and not "11st".
    for (const char* ordinal : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "50th"})
        EXPECT_EQ(ActivityRewardUI::Ordinal(std::atoi(ordinal)), ordinal);
}

}  // namespace
}  // namespace orvandel
