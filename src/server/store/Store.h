#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/store/Database.h"
#include "server/store/Ranking.h"
#include "server/store/Records.h"
#include "server/store/RowMirror.h"

namespace orvandel::server {

/// The mirror of the database in memory, which all stores share.
struct Rankings {
    Ranking players, teams;
    /// Held from before a commit until the rankings have followed it.
    std::mutex guard;
};

/// One connection to the database, for one thread at a time. Players and teams are written only through here, which
/// keeps the rankings, the mirror and the teams' totals in step; each feature writes its own tables directly.
class Store {
public:
    /// Rolls back unless committed. The rankings change only with the commit.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Store& store;
        bool committed = false;
    };

    /// A point inside a transaction to which it can return, undoing what came after. Marks do not nest.
    void Mark();
    /// Keeps what came after the mark.
    void Unmark();
    /// Undoes what came after the mark, and ends it.
    void ReturnToMark();

    /// The one store that may write comes first, and fills `shared` and `rows`.
    Store(const std::filesystem::path& file, Rights rights, Rankings& shared, RowMirror& rows);

    Database& Db() { return db; }
    /// Calls `look(players, teams)`, which holds up commits and so must be brief. A transaction that has only read
    /// begins anew here, so that all it reads from then on agrees with those rankings.
    auto LookAtRankings(auto look) {
        const std::lock_guard lock(rankings.guard);
        RenewSnapshot();
        return look(std::as_const(rankings.players), std::as_const(rankings.teams));
    }

    std::optional<Player> FindPlayer(int64_t id);
    /// The player only if `deviceHash` is the one it registered with.
    std::optional<Player> FindPlayer(int64_t id, const std::string& deviceHash);
    /// A player without a name or any progress.
    Player AddPlayer(const std::string& deviceHash, const std::string& country);
    void Save(const Player& player);

    std::optional<Team> FindTeam(int64_t id);
    /// A team without members.
    Team AddTeam(const std::string& name, const std::string& country, int64_t badgeId);
    /// Writes what may change: the description, the terms of joining, the roles and the helps.
    void Save(const Team& team);
    /// The team must have no members left.
    void RemoveTeam(int64_t id);

private:
    void Begin();
    void RenewSnapshot();
    std::optional<RowMirror::PlayerRow> FindPlayerRow(int64_t id);
    /// From the database, for a row that the mirror cannot give.
    std::optional<Team> ReadTeam(int64_t id);
    void Keep(RowMirror::PlayerRow row);
    void Keep(int64_t teamId, std::optional<Team> team);
    /// The rows written since the mark are forgotten.
    void ForgetUnmarked();
    void AddToTotals(int64_t teamId, int64_t members, int64_t level);

    Database db;
    Rankings& rankings;
    RowMirror& mirror;
    const bool writes;
    /// What this transaction's snapshot holds of the mirror.
    RowMirror::Version snapshot = RowMirror::kNewest;
    std::vector<Ranking::Move> playerMoves, teamMoves;  ///< Waiting for the commit.
    size_t playerMovesAtMark = 0, teamMovesAtMark = 0;
    /// Every row that this transaction has written, in the order of writing, so that a return to the mark can forget
    /// those after it. The mirror takes the last of each at the commit.
    RowMirror::Changes written;
    size_t playersAtMark = 0, teamsAtMark = 0;
    std::unordered_map<int64_t, size_t> lastPlayers, lastTeams;  ///< Places in `written` by id.
};

}  // namespace orvandel::server
