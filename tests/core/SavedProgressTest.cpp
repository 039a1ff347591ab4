/*
 * Takes progress files away, garbles them or makes the disk refuse them, and checks that the
 * running game recovers what it can and tells the player so once.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/data/GameUserData.h"
#include "drive/bot/Bot.h"
#include "support/GameTest.h"

namespace orvandel {
namespace {

using SavedProgressTest = GameTest;

constexpr std::string_view kRestored = "Your progress was restored from a backup.";
constexpr std::string_view kCannotSave = "Storage is full: your progress cannot be saved.";
constexpr std::string_view kSavedAgain = "Your progress is saved again.";

TEST_F(SavedProgressTest, ThePlayerIsToldWhenProgressCameFromACopy) {
    Start();
    EXPECT_FALSE(WaitUntil([&] { return Shows(kRestored); }, 1)) << "a fresh install has nothing to restore";
    for (const char* lost : {"userInfo.dat", "prefs.db"}) {
        SCOPED_TRACE(lost);
        Quit();
        // Removed between Quit and Restart, so the launch finds one of its two files gone and must
        // go to the copy.
        files.Delete(lost);
        Restart();
        EXPECT_TRUE(WaitUntil([&] { return Shows(kRestored); }, 1));
    }
    Restart();
    EXPECT_FALSE(WaitUntil([&] { return Shows(kRestored); }, 1));
}

TEST_F(SavedProgressTest, TheCopyOfThePreferencesKeepsUpWithEachLevel) {
    StartLevel({.level = 2});
    Bot bot(*this);
    ASSERT_TRUE(bot.Play(Bot::Goal::Win) && bot.ReachLevel());
    Kill();
    // Nothing of the file can be read, so all comes from the copy.
    for (const char* part : {"prefs.db", "prefs.db-wal"}) files.Write(part, std::string(files.Size(part), 'x'));
    Launch();
    WaitForLoading();
    EXPECT_EQ(Hub().maxLevelID, 3);
}

TEST_F(SavedProgressTest, ThePlayerIsToldOnceThatProgressCannotBeSavedAndAgainWhenItCan) {
    Start();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The default action of this signal ends the process; ignored, a write over the limit fails
    // with an error the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // A soft limit of 0 acts as a full disk. The hard limit stays as it was, so that the usual
    // soft limit can be set back.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // A toast lasts less than a round, so each one is seen in one round only.
    int told = 0;
    for (int tips = 1; tips <= 3; ++tips) {
        GameUserData::Instance().AddTipCount(1);
        Wait(0.5f);
        told += Shows(kCannotSave);
        Wait(2.5f);
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(told, 1);
    // Space alone brings no message; it takes the successful save that follows.
    EXPECT_FALSE(Shows(kSavedAgain));

    GameUserData::Instance().AddTipCount(1);
    EXPECT_TRUE(WaitUntil([&] { return Shows(kSavedAgain); }, 1));
}

}  // namespace
}  // namespace orvandel
