// The steps by which data reaches the disk, a kill at each of them, and the log of the preferences kept small.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/storage/DataFolder.h"
#include "engine/storage/DiskSteps.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ScratchFolder.h"

namespace orvandel {
namespace {

class DiskStepsTest : public testing::Test {
protected:
    /// Runs `body` in a copy of this process armed to die at the `n`th step; whether it died there.
    static bool DiesAt(int n, const std::function<void()>& body) {
        // fork copies unwritten output too, so it is flushed first, or the child could print it a
        // second time.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            DiskSteps::KillAt(n);
            body();
            // _exit skips the rest of the test and the fixture's destructors, so the child's copy
            // of ScratchFolder cannot delete the folder that the parent reads next.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Only SIGKILL counts: a child that aborts or crashes for another reason is not taken for
        // one killed at its step.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    ScratchFolder scratch;
    DataFolder folder{scratch.path / "game", {.sync = true}};
};

TEST_F(DiskStepsTest, AFileIsReplacedInAWriteASyncARenameAndASyncOfItsFolderAndAKillAtAnyLeavesOneWhole) {
    folder.Write("record.dat", "old");
    // The kill comes before the step takes effect: at step 3, the rename, the old bytes remain,
    // and at step 4, the folder's sync, the new ones are in place. A fifth step is never reached,
    // so that child survives.
    const struct {
        int step;
        bool dies;
        const char* left;
    } cases[] = {{1, true, "old"}, {2, true, "old"}, {3, true, "old"}, {4, true, "new"}, {5, false, "new"}};
    for (const auto& [step, dies, left] : cases) {
        folder.Write("record.dat", "old");
        EXPECT_EQ(DiesAt(step, [&] { folder.Write("record.dat", "new"); }), dies) << step;
        EXPECT_EQ(folder.Read("record.dat"), left) << step;
    }
    // Counting starts anew at KillAt, so the writes made above do not show in the count below.
    DiskSteps::KillAt(0);
    folder.Append("events.log", "a line");
    EXPECT_EQ(DiskSteps::Count(), 0) << "a log is no step";
}

TEST_F(DiskStepsTest, ABatchOfPreferencesKilledAtAnyStepIsStoredWholeOrNotAtAll) {
    // Longer than a page of 4096 bytes, so the batch cannot fit into a single page.
    const std::string owed(6000, 'x');
    int steps = 0;
    // Has no upper bound: the loop ends with the first child that outlives its step, and steps
    // then holds the last one that killed.
    for (int step = 1;; ++step) {
        for (const char* part : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) folder.Delete(part);
        Preferences(folder).SetInt("coins", 10);
        const bool died = DiesAt(step, [&] {
            Preferences preferences(folder);
            // Declared after the store and so destroyed before it: the batch commits, then the
            // store closes, both inside the child and both open to the kill.
            const Preferences::Batch together(preferences);
            preferences.SetInt("coins", 30);
            preferences.SetString("owed", owed);
        });
        const Preferences after(folder);
        const bool whole = after.GetInt("coins") == 30 && after.GetString("owed") == owed;
        const bool none = after.GetInt("coins") == 10 && !after.HasKey("owed");
        EXPECT_TRUE(whole || none) << "killed at step " << step;
        if (!died) break;
        steps = step;
    }
    EXPECT_GE(steps, 4) << "the commit's writes and syncs, and the checkpoint as the store closes, are steps";
}

TEST(PreferencesLogTest, StaysSmallOverManyLevels) {
    const ScratchFolder scratch;
    DataFolder folder{scratch.path / "game", {.sync = false}};
    Preferences preferences(folder);
    // About what a level stores: a record of the player kept with its batch, coins, chests and times.
    const std::string record(2500, 'r');
    uint64_t largest = 0;
    for (int level = 1; level <= 300; ++level) {
        for (int change = 0; change < 30; ++change) {
            const Preferences::Batch together(preferences);
            preferences.SetInt("coins", level * 100 + change);
            preferences.SetString("record", record + std::to_string(change));
            preferences.SetInt("key" + std::to_string(change % 7), level);
            largest = std::max(largest, folder.Size("prefs.db-wal"));
        }
        preferences.Checkpoint();
        // The log must be emptied, not merely reused from its start, or its size would not be 0.
        EXPECT_EQ(folder.Size("prefs.db-wal"), 0) << level;
    }
    EXPECT_LT(largest, 100'000);
    EXPECT_EQ(Preferences(folder).GetInt("coins"), 300 * 100 + 29);
}

}  // namespace
}  // namespace orvandel
