#include <gtest/gtest.h>

#include "server/ServerFixture.h"
#include "server/store/Store.h"

namespace orvandel {
namespace {

using server::Store;

// A commit that fails leaves the players as they were, both in the file and in the rows kept in memory, which every
// login and leaderboard reads.
TEST(StoreTest, ACommitThatFailsPutsBackTheRowsItWrote) {
    const ScratchServerFolder folder;
    server::Rankings rankings;
    server::RowMirror rows;
    Store writer(folder.Path() / "server.db", server::Rights::Write, rankings, rows);
    int64_t id = 0;
    {
        Store::Transaction transaction(writer);
        id = writer.AddPlayer("phone", "DE").id;
        transaction.Commit();
    }
    {
        Store::Transaction transaction(writer);
        server::Player player = *writer.FindPlayer(id);
        player.gold = 500;
        player.level = 40;
        writer.Save(player);
        // A message of a team that does not exist, which a deferred check only finds at the commit.
        writer.Db().Run("PRAGMA defer_foreign_keys = ON");
        writer.Db().Run(
            "INSERT INTO messages (team_id, player_id, type, detail, milliseconds) VALUES (404, 1, 0, 0, 0)");
        EXPECT_ANY_THROW(transaction.Commit());
    }
    Store reader(folder.Path() / "server.db", server::Rights::Read, rankings, rows);
    for (Store* store : {&writer, &reader}) {
        const Store::Transaction transaction(*store);
        const std::optional<server::Player> player = store->FindPlayer(id, "phone");
        ASSERT_TRUE(player);
        EXPECT_EQ(player->gold, 0);
        EXPECT_EQ(player->level, 0);
    }
}

}  // namespace
}  // namespace orvandel
