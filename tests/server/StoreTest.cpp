#include <gtest/gtest.h>

#include <thread>

#include "server/ServerFixture.h"
#include "server/store/Database.h"
#include "server/store/Store.h"

namespace orvandel {
namespace {

using server::Store;

/// A store with two players in it, "phone" and "tablet".
class StoreTest : public testing::Test {
protected:
    StoreTest() {
        Store::Transaction transaction(writer);
        first = writer.AddPlayer("phone", "DE").id;
        second = writer.AddPlayer("tablet", "DE").id;
        transaction.Commit();
    }

    const ScratchServerFolder folder;
    server::Rankings rankings;
    server::RowMirror rows;
    Store writer{folder.Path() / "server.db", server::Rights::Write, rankings, rows};
    int64_t first = 0, second = 0;
};

// A commit that fails leaves the players as they were, both in the file and in the rows kept in memory, which every
// login and leaderboard reads. Writes that share the commit each have a mark, and one of them was undone on its own.
TEST_F(StoreTest, ACommitThatFailsPutsBackTheRowsItWrote) {
    const auto change = [&](int64_t id, int64_t gold, int64_t level) {
        server::Player player = *writer.FindPlayer(id);
        player.gold = gold;
        player.level = level;
        writer.Save(player);
    };
    const auto levels = [&] {
        std::vector<int> levels;
        for (const auto& entry : rankings.players.World()) levels.push_back(entry.level);
        return levels;
    };
    {
        Store::Transaction transaction(writer);
        writer.Mark();
        change(first, 500, 40);
        writer.Unmark();
        writer.Mark();
        change(second, 7, 7);
        writer.ReturnToMark();
        writer.Mark();
        change(second, 300, 30);
        writer.Unmark();
        // A message of a team that does not exist, which a deferred check only finds at the commit.
        writer.Db().Run("PRAGMA defer_foreign_keys = ON");
        writer.Db().Run(
            "INSERT INTO messages (team_id, player_id, type, detail, milliseconds) VALUES (404, 1, 0, 0, 0)");
        EXPECT_ANY_THROW(transaction.Commit());
    }
    EXPECT_EQ(levels(), std::vector({0, 0}));
    Store reader(folder.Path() / "server.db", server::Rights::Read, rankings, rows);
    for (Store* store : {&writer, &reader}) {
        const Store::Transaction transaction(*store);
        for (const auto& [id, device] : {std::pair(first, "phone"), std::pair(second, "tablet")}) {
            const std::optional<server::Player> player = store->FindPlayer(id, device);
            ASSERT_TRUE(player);
            EXPECT_EQ(player->gold, 0);
            EXPECT_EQ(player->level, 0);
        }
    }

    // Nothing of the failed commit is left over to spoil the next one.
    {
        Store::Transaction transaction(writer);
        change(second, 5, 5);
        transaction.Commit();
    }
    EXPECT_EQ(levels(), std::vector({5, 0}));
    const Store::Transaction transaction(reader);
    EXPECT_EQ(reader.FindPlayer(first)->gold, 0);
    EXPECT_EQ(reader.FindPlayer(second)->gold, 5);
}

// A write that has read first cannot wait for the lock when it comes to write: were another connection to commit
// meanwhile, its snapshot would be stale and the write would fail at once. So the writer holds the lock from the start,
// and the other waits for it.
TEST_F(StoreTest, AWriterHoldsTheLockFromItsFirstRead) {
    server::Database other(folder.Path() / "server.db", server::Rights::Write);
    {
        Store::Transaction transaction(writer);
        EXPECT_EQ(writer.Db().Number("SELECT count(*) FROM players"), 2);
        std::jthread meanwhile([&] { other.Run("UPDATE players SET star = 9 WHERE id = ?", second); });
        // Time enough for the other to commit, were it not made to wait.
        std::this_thread::sleep_for(100ms);
        EXPECT_NO_THROW(writer.Db().Run("UPDATE players SET gold = 5 WHERE id = ?", first));
        transaction.Commit();
    }
    EXPECT_EQ(other.Number("SELECT gold FROM players WHERE id = ?", first), 5);
    EXPECT_EQ(other.Number("SELECT star FROM players WHERE id = ?", second), 9);
}

}  // namespace
}  // namespace orvandel
