/*
 * Puts the game through seeded random play, killed runs and failing writes, and expects the drive
 * commands to return true. The fixture tests then turn to FindWayOut and CheckRecords themselves,
 * staging a dead end or a damaged record by hand and expecting it to be named. The last two cases
 * follow a lost and a won level to their end, the won one without disk space.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "drive/Subcommands.h"
#include "drive/bot/Bot.h"
#include "drive/monkey/Dice.h"
#include "drive/monkey/Invariants.h"
#include "drive/monkey/SoakCommands.h"
#include "play/session/GamePlay.h"
#include "play/session/RayCast.h"
#include "services/ServiceScreen.h"
#include "support/GameTest.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

Invocation With(uint64_t seed, int count) { return {.options = {.seed = seed}, .arguments = {std::to_string(count)}}; }

TEST(SoakTest, MonkeysFindNoFault) {
    for (uint64_t seed : {1, 2, 3, 4}) EXPECT_TRUE(RunMonkey(With(seed, 400)));
}

TEST(SoakTest, ASeedRepeatsItsRun) {
    const auto report = [] {
        // The two captured texts must match to the byte, so printing a time or an address in a run
        // would break this.
        testing::internal::CaptureStdout();
        RunMonkey(With(5, 250));
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(report(), report());
}

TEST(SoakTest, KillsLeaveEveryFileWhole) { EXPECT_TRUE(RunKills(With(1, 8))); }

TEST(SoakTest, AFailedWriteLosesNothing) { EXPECT_TRUE(RunFullDisk(With(1, 13))); }

using FaultTest = GameTest;

TEST_F(FaultTest, TheInvariantsNoticeDeadEndsAndDamage) {
    Dice dice(1);
    StartLevel({.level = 3});
    *RayCast::isCanClick = false;
    EXPECT_EQ(FindWayOut(*this, dice), "the board takes no taps");

    Start();
    OpenServiceScreen("Overlay", Wash(kWhite).Blocking());
    EXPECT_EQ(FindWayOut(*this, dice), "no way leads to a level");

    files.Write("userInfo.dat", files.Read("userInfo.dat")->substr(0, 100));
    EXPECT_EQ(CheckRecords(files), "userInfo.dat does not load");
}

TEST_F(FaultTest, ALevelThatIsLostOnTheWayHomeLeavesNoOfferToContinue) {
    StartLevel({.level = 12, .interstitials = true});
    ASSERT_TRUE(TapWhenReady("pauseBtn") && TapWhenReady("PressHome") && IsOpen("loadingAd"));
    GamePlay::Instance().OnGameTimeOut();
    ASSERT_TRUE(IsOpen("levelTimeOut"));
    ASSERT_TRUE(WaitForHome());
    EXPECT_FALSE(IsOpen("levelTimeOut"));
}

TEST_F(FaultTest, ALevelWonOnAFullDiskIsKeptOnceThereIsRoom) {
    StartLevel({.level = 2});
    Bot bot(*this);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Zero stops files from growing. The hard limit stays, since a process without privileges
    // could not raise it again.
    const rlimit full{0, usual.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, it
    // becomes an ordinary write error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Kept in a variable, since an assertion that returned here would leave the limit and the
    // signal changed for later tests.
    const bool playedOn = bot.Play(Bot::Goal::Win) && bot.ReachLevel();
    GameUserData::Instance().AddRewardModel({.coins = 30, .tip = 2});
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    ASSERT_TRUE(playedOn);
    EXPECT_EQ(CheckRecords(files), "");

    const int coins = CoinsManager::Instance().Coins(), tips = GameUserData::Instance().data.autoTipCount;
    Restart();
    EXPECT_EQ(Hub().maxLevelID, 3);
    EXPECT_EQ(CoinsManager::Instance().Coins(), coins);
    EXPECT_EQ(GameUserData::Instance().data.autoTipCount, tips);
}

}  // namespace
}  // namespace orvandel
