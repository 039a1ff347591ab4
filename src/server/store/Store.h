#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/store/Database.h"
#include "server/store/Ranking.h"
#include "server/store/Records.h"

namespace orvandel::server {

/// The database, and the two rankings that mirror it in memory. Players and teams are written only through here, which
/// keeps the rankings and the teams' totals in step; each feature writes its own tables directly.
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

    explicit Store(const std::filesystem::path& file);

    Database& Db() { return db; }
    const Ranking& PlayerRanking() const { return playerRanking; }
    const Ranking& TeamRanking() const { return teamRanking; }

    std::optional<Player> FindPlayer(int64_t id);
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
    void AddToTotals(int64_t teamId, int64_t members, int64_t level);

    Database db;
    Ranking playerRanking, teamRanking;
    std::vector<Ranking::Move> playerMoves, teamMoves;  ///< Waiting for the commit.
};

}  // namespace orvandel::server
