#include "server/store/Store.h"

namespace orvandel::server {
namespace {

/// The rows come in board order, so that each one is appended.
void Fill(Ranking& ranking, Rows rows) {
    Ranking::Move move;
    for (int64_t level = 0; rows.Next(move.id, move.country, level);) {
        move.to = level;
        ranking.Apply(move);
    }
}

}  // namespace

Store::Transaction::Transaction(Store& owner) : store(owner) { store.Begin(); }

Store::Transaction::~Transaction() {
    if (!committed) store.db.RollBack();
    store.playerMoves.clear();
    store.teamMoves.clear();
    store.playersSeen.clear();
}

void Store::Transaction::Commit() {
    std::unique_lock lock(store.rankings.guard, std::defer_lock);
    if (!store.playerMoves.empty() || !store.teamMoves.empty()) lock.lock();
    store.db.Run("COMMIT");
    committed = true;
    for (const auto& move : store.playerMoves) store.rankings.players.Apply(move);
    for (const auto& move : store.teamMoves) store.rankings.teams.Apply(move);
}

Store::Store(const std::filesystem::path& file, Rights rights, Rankings& shared)
    : db(file, rights), rankings(shared), writes(rights == Rights::Write) {
    if (rights == Rights::Read) return;
    Fill(rankings.players, db.Query("SELECT id, country, level FROM players ORDER BY level DESC, id"));
    Fill(rankings.teams, db.Query("SELECT id, country, level FROM teams ORDER BY level DESC, id"));
}

void Store::Begin() {
    // A transaction that has read may not wait for the lock when it comes to write: it would fail at once, were a
    // reader just then checking the log. So the writer takes the lock first, and waits for it if it must.
    db.Run(writes ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
}

void Store::Mark() {
    db.Run("SAVEPOINT mark");
    playerMovesAtMark = playerMoves.size();
    teamMovesAtMark = teamMoves.size();
}

void Store::Unmark() { db.Run("RELEASE mark"); }

void Store::ReturnToMark() {
    playersSeen.clear();
    playerMoves.resize(playerMovesAtMark);
    teamMoves.resize(teamMovesAtMark);
    db.Run("ROLLBACK TO mark");
    db.Run("RELEASE mark");
}

void Store::RenewSnapshot() {
    // The writer alone can change the database, so what it reads is always the newest.
    if (writes) return;
    playersSeen.clear();
    db.Run("COMMIT");
    Begin();
    db.Number("SELECT max(id) FROM players");  // It is the first read that takes the snapshot.
}

std::optional<Player> Store::FindPlayer(int64_t id) {
    if (const auto seen = playersSeen.find(id); seen != playersSeen.end()) return seen->second;
    return Remember(
        id, db.Query("SELECT nickname, country, gold, level, star, tips, freezes, treasure_chest, team_id, helps,"
                     " help_week, next_ask FROM players WHERE id = ?",
                     id));
}

std::optional<Player> Store::FindPlayer(int64_t id, const std::string& deviceHash) {
    return Remember(
        id, db.Query("SELECT nickname, country, gold, level, star, tips, freezes, treasure_chest, team_id, helps,"
                     " help_week, next_ask FROM players WHERE id = ? AND device_hash = ?",
                     id, deviceHash));
}

std::optional<Player> Store::Remember(int64_t id, Rows rows) {
    Player player{.id = id};
    if (!rows.Next(player.nickname, player.country, player.gold, player.level, player.star, player.tips, player.freezes,
                   player.treasureChest, player.teamId, player.helps.count, player.helps.week, player.nextAsk))
        return std::nullopt;
    return playersSeen.insert_or_assign(id, player).first->second;
}

Player Store::AddPlayer(const std::string& deviceHash, const std::string& country) {
    const int64_t id = db.Insert("INSERT INTO players (device_hash, country) VALUES (?, ?)", deviceHash, country);
    playerMoves.push_back({.id = id, .country = country, .to = 0});
    return playersSeen[id] = {.id = id, .country = country};
}

void Store::Save(const Player& player) {
    const Player before = FindPlayer(player.id).value();
    db.Run(
        "UPDATE players SET nickname = ?, gold = ?, level = ?, star = ?, tips = ?, freezes = ?, treasure_chest = ?,"
        " helps = ?, help_week = ?, next_ask = ? WHERE id = ?",
        player.nickname, player.gold, player.level, player.star, player.tips, player.freezes, player.treasureChest,
        player.helps.count, player.helps.week, player.nextAsk, player.id);
    if (player.level != before.level) playerMoves.push_back({player.id, player.country, before.level, player.level});

    Player& seen = playersSeen[player.id] = player;
    seen.country = before.country;

    if (player.teamId != before.teamId) {
        db.Run("UPDATE players SET team_id = nullif(?, 0) WHERE id = ?", player.teamId, player.id);
        AddToTotals(before.teamId, -1, -before.level);
        AddToTotals(player.teamId, 1, player.level);
    } else if (player.level != before.level) {
        AddToTotals(player.teamId, 0, player.level - before.level);
    }
}

std::optional<Team> Store::FindTeam(int64_t id) {
    if (id == 0) return std::nullopt;
    Team team{.id = id};
    Rows rows = db.Query(
        "SELECT name, country, badge_id, description, required_level, closed, leader_id, coleader_id, helps, help_week,"
        " members, level FROM teams WHERE id = ?",
        id);
    if (!rows.Next(team.name, team.country, team.badgeId, team.description, team.requiredLevel, team.closed,
                   team.leaderId, team.coLeaderId, team.helps.count, team.helps.week, team.members, team.level))
        return std::nullopt;
    return team;
}

Team Store::AddTeam(const std::string& name, const std::string& country, int64_t badgeId) {
    const int64_t id =
        db.Insert("INSERT INTO teams (name, country, badge_id) VALUES (?, ?, ?)", name, country, badgeId);
    teamMoves.push_back({.id = id, .country = country, .to = 0});
    return {.id = id, .name = name, .country = country, .badgeId = badgeId};
}

void Store::Save(const Team& team) {
    db.Run(
        "UPDATE teams SET description = ?, required_level = ?, closed = ?, leader_id = ?, coleader_id = ?, helps = ?,"
        " help_week = ? WHERE id = ?",
        team.description, team.requiredLevel, team.closed, team.leaderId, team.coLeaderId, team.helps.count,
        team.helps.week, team.id);
}

void Store::RemoveTeam(int64_t id) {
    const Team team = FindTeam(id).value();
    db.Run("DELETE FROM teams WHERE id = ?", id);
    teamMoves.push_back({.id = id, .country = team.country, .from = team.level});
}

void Store::AddToTotals(int64_t teamId, int64_t members, int64_t level) {
    Ranking::Move move{.id = teamId};
    int64_t after = 0;
    if (!db.Query("UPDATE teams SET members = members + ?, level = level + ? WHERE id = ? RETURNING country, level",
                  members, level, teamId)
             .Next(move.country, after))
        return;
    move.from = after - level;
    move.to = after;
    teamMoves.push_back(std::move(move));
}

}  // namespace orvandel::server
