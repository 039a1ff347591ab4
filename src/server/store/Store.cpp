/*
 * Reads and writes players and teams inside transactions, and lets the shared mirror and rankings
 * follow only when a transaction commits. A write goes to the database at once, while the new row
 * waits in `written` and a change of level waits as a move. Lookups therefore ask the
 * transaction's own rows first, then the mirror, then the database. Commit publishes the rows,
 * commits, counts the commit and applies the moves, in that order; the end of the transaction
 * clears whatever was waiting.
 */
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

// Runs after a commit too, so the waiting rows and moves never leak into the next transaction.
// After a failed commit `committed` is still false, and the rollback follows here.
Store::Transaction::~Transaction() {
    if (!committed) store.db.RollBack();
    store.playerMoves.clear();
    store.teamMoves.clear();
    store.written = {};
    store.lastPlayers.clear();
    store.lastTeams.clear();
}

void Store::Transaction::Commit() {
    // Held to the end of the method, so that whoever looks at the rankings sees them either before
    // both the commit and the moves or after both. Without moves the rankings stay as they are,
    // and the commit need not wait for those who look.
    std::unique_lock lock(store.rankings.guard, std::defer_lock);
    if (!store.playerMoves.empty() || !store.teamMoves.empty()) lock.lock();
    RowMirror::Changes last;
    // Only the last row of each id may go. Were a player published twice, as A1 and then A2 over
    // A0, the rows handed back would be A0 and A1, and an undo would end on A1 instead of A0.
    for (const auto& [id, place] : store.lastPlayers) last.players.push_back(store.written.players[place]);
    for (const auto& [id, place] : store.lastTeams) last.teams.push_back(store.written.teams[place]);
    const bool changesRows = !last.IsEmpty();
    // Published first, so that no reader whose snapshot holds this commit can find the rows as they were before it.
    RowMirror::Changes before = changesRows ? store.mirror.Publish(std::move(last)) : RowMirror::Changes();
    try {
        store.db.Run("COMMIT");
    } catch (...) {
        if (changesRows) store.mirror.Undo(std::move(before));
        throw;
    }
    // Only after COMMIT, or a reader could count a commit that its snapshot lacks. With 7 counted,
    // the rows are marked 8: a reader at 7 goes to its snapshot for them, and one that begins
    // after this line takes them from memory.
    if (changesRows) store.mirror.CountCommit();
    committed = true;
    // In the order of recording, since each move starts where the one before it ended: 5 to 6,
    // then 6 to 7.
    for (const auto& move : store.playerMoves) store.rankings.players.Apply(move);
    for (const auto& move : store.teamMoves) store.rankings.teams.Apply(move);
}

Store::Store(const std::filesystem::path& file, Rights rights, Rankings& shared, RowMirror& rows)
    : db(file, rights), rankings(shared), mirror(rows), writes(rights == Rights::Write) {
    // The rankings and the mirror are shared and already filled by the writer, so a reading store
    // adds nothing.
    if (rights == Rights::Read) return;
    Fill(rankings.players, db.Query("SELECT id, country, level FROM players ORDER BY level DESC, id"));
    Fill(rankings.teams, db.Query("SELECT id, country, level FROM teams ORDER BY level DESC, id"));

    RowMirror::Changes all;
    Rows players = db.Query(
        "SELECT id, device_hash, nickname, country, gold, level, star, tips, freezes, treasure_chest, team_id, helps,"
        " help_week, next_ask FROM players");
    for (RowMirror::PlayerRow row;
         players.Next(row.player.id, row.deviceHash, row.player.nickname, row.player.country, row.player.gold,
                      row.player.level, row.player.star, row.player.tips, row.player.freezes, row.player.treasureChest,
                      row.player.teamId, row.player.helps.count, row.player.helps.week, row.player.nextAsk);)
        all.players.push_back({row.player.id, row});
    // Not FindTeam: the mirror is still empty here, and it answers that an id it has never seen
    // does not exist.
    for (const int64_t id : db.Numbers("SELECT id FROM teams")) all.teams.push_back({id, ReadTeam(id)});
    mirror.Fill(std::move(all));
}

void Store::Begin() {
    // A transaction that has read may not wait for the lock when it comes to write: it would fail at once, were a
    // reader just then checking the log. So the writer takes the lock first, and waits for it if it must.
    if (writes) {
        db.Run("BEGIN IMMEDIATE");
        return;
    }
    // Counted before the snapshot is taken, which the first read does, so that the snapshot holds at least as much.
    snapshot = mirror.Counted();
    db.Run("BEGIN");
    // A plain BEGIN takes no snapshot in SQLite, so this read does. Otherwise LookAtRankings could
    // let go of its guard first, and a commit could slip in between the rankings and the reads
    // that should agree with them.
    db.Number("PRAGMA schema_version");
}

// Sizes are enough to return to, because rows and moves are only appended while the mark is open.
void Store::Mark() {
    db.Run("SAVEPOINT mark");
    playerMovesAtMark = playerMoves.size();
    teamMovesAtMark = teamMoves.size();
    playersAtMark = written.players.size();
    teamsAtMark = written.teams.size();
}

void Store::Unmark() { db.Run("RELEASE mark"); }

void Store::ReturnToMark() {
    playerMoves.resize(playerMovesAtMark);
    teamMoves.resize(teamMovesAtMark);
    ForgetUnmarked();
    db.Run("ROLLBACK TO mark");
    // ROLLBACK TO undoes the changes but leaves the savepoint open; this ends it.
    db.Run("RELEASE mark");
}

// Builds the places anew, since a later write has overwritten the earlier place. If player 5 was
// written at places 0 and 2 and the mark lies at 2, the map must lead to 0 again. Going upwards
// lets the last row of an id win.
void Store::ForgetUnmarked() {
    written.players.resize(playersAtMark);
    written.teams.resize(teamsAtMark);
    lastPlayers.clear();
    lastTeams.clear();
    for (size_t place = 0; place < written.players.size(); ++place) lastPlayers[written.players[place].id] = place;
    for (size_t place = 0; place < written.teams.size(); ++place) lastTeams[written.teams[place].id] = place;
}

void Store::RenewSnapshot() {
    // The writer alone can change the database, so what it reads is always the newest.
    if (writes) return;
    db.Run("COMMIT");
    // The enclosing Transaction stays uncommitted, so its end rolls back this new transaction.
    Begin();
}

// The transaction's own rows come first, because the mirror does not have them before the commit.
// The writer never gets as far as the query: no row is marked later than kNewest.
std::optional<RowMirror::PlayerRow> Store::FindPlayerRow(int64_t id) {
    if (const auto last = lastPlayers.find(id); last != lastPlayers.end()) return written.players[last->second].row;
    // The outer optional tells whether the mirror can answer for this snapshot, the inner one
    // whether the player exists.
    if (auto known = mirror.PlayerAt(id, snapshot)) return std::move(*known);
    // Changed since this snapshot was taken.
    RowMirror::PlayerRow row{.player = {.id = id}};
    Player& player = row.player;
    if (!db.Query("SELECT device_hash, nickname, country, gold, level, star, tips, freezes, treasure_chest, team_id,"
                  " helps, help_week, next_ask FROM players WHERE id = ?",
                  id)
             .Next(row.deviceHash, player.nickname, player.country, player.gold, player.level, player.star, player.tips,
                   player.freezes, player.treasureChest, player.teamId, player.helps.count, player.helps.week,
                   player.nextAsk))
        return std::nullopt;
    return row;
}

std::optional<Player> Store::FindPlayer(int64_t id) {
    auto row = FindPlayerRow(id);
    if (!row) return std::nullopt;
    return std::move(row->player);
}

std::optional<Player> Store::FindPlayer(int64_t id, const std::string& deviceHash) {
    auto row = FindPlayerRow(id);
    // A wrong hash gives the same answer as an unknown id, so the caller cannot tell them apart.
    if (!row || row->deviceHash != deviceHash) return std::nullopt;
    return std::move(row->player);
}

// Appends instead of replacing, so that a return to the mark finds the earlier row again.
void Store::Keep(RowMirror::PlayerRow row) {
    lastPlayers[row.player.id] = written.players.size();
    written.players.push_back({row.player.id, std::move(row)});
}

void Store::Keep(int64_t teamId, std::optional<Team> team) {
    lastTeams[teamId] = written.teams.size();
    written.teams.push_back({teamId, std::move(team)});
}

Player Store::AddPlayer(const std::string& deviceHash, const std::string& country) {
    const int64_t id = db.Insert("INSERT INTO players (device_hash, country) VALUES (?, ?)", deviceHash, country);
    playerMoves.push_back({.id = id, .country = country, .to = 0});
    const Player player{.id = id, .country = country};
    Keep({player, deviceHash});
    return player;
}

void Store::Save(const Player& player) {
    // Throws if there is no such player, before anything is written.
    RowMirror::PlayerRow row = FindPlayerRow(player.id).value();
    const Player before = std::exchange(row.player, player);
    // The update leaves the country alone, so the kept row must as well.
    row.player.country = before.country;
    db.Run(
        "UPDATE players SET nickname = ?, gold = ?, level = ?, star = ?, tips = ?, freezes = ?, treasure_chest = ?,"
        " helps = ?, help_week = ?, next_ask = ? WHERE id = ?",
        player.nickname, player.gold, player.level, player.star, player.tips, player.freezes, player.treasureChest,
        player.helps.count, player.helps.week, player.nextAsk, player.id);
    if (player.level != before.level) playerMoves.push_back({player.id, player.country, before.level, player.level});
    Keep(std::move(row));

    if (player.teamId != before.teamId) {
        // 0 would refer to a team that does not exist; NULL is exempt from the foreign key and
        // stays out of the index by team.
        db.Run("UPDATE players SET team_id = nullif(?, 0) WHERE id = ?", player.teamId, player.id);
        // The old team's sum holds the old level. A player who goes from team 3 at level 12 to
        // team 4 at level 15 takes 12 from the one and adds 15 to the other.
        AddToTotals(before.teamId, -1, -before.level);
        AddToTotals(player.teamId, 1, player.level);
    } else if (player.level != before.level) {
        AddToTotals(player.teamId, 0, player.level - before.level);
    }
}

std::optional<Team> Store::FindTeam(int64_t id) {
    if (id == 0) return std::nullopt;
    if (const auto last = lastTeams.find(id); last != lastTeams.end()) return written.teams[last->second].row;
    if (auto known = mirror.TeamAt(id, snapshot)) return std::move(*known);
    return ReadTeam(id);
}

std::optional<Team> Store::ReadTeam(int64_t id) {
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
    const Team team{.id = id, .name = name, .country = country, .badgeId = badgeId};
    Keep(id, team);
    return team;
}

void Store::Save(const Team& team) {
    db.Run(
        "UPDATE teams SET description = ?, required_level = ?, closed = ?, leader_id = ?, coleader_id = ?, helps = ?,"
        " help_week = ? WHERE id = ?",
        team.description, team.requiredLevel, team.closed, team.leaderId, team.coLeaderId, team.helps.count,
        team.helps.week, team.id);
    // The rest of the row is as the database has it, whatever the caller read before.
    auto row = FindTeam(team.id);
    // The update matched no row either, so there is nothing to keep.
    if (!row) return;
    row->description = team.description;
    row->requiredLevel = team.requiredLevel;
    row->closed = team.closed;
    row->leaderId = team.leaderId;
    row->coLeaderId = team.coLeaderId;
    row->helps = team.helps;
    Keep(team.id, std::move(row));
}

void Store::RemoveTeam(int64_t id) {
    // Throws for an unknown team. The level and country are needed for the move that takes it out
    // of the ranking.
    const Team team = FindTeam(id).value();
    db.Run("DELETE FROM teams WHERE id = ?", id);
    teamMoves.push_back({.id = id, .country = team.country, .from = team.level});
    // Without this, FindTeam would still get the team from the mirror until the commit.
    Keep(id, std::nullopt);
}

void Store::AddToTotals(int64_t teamId, int64_t members, int64_t level) {
    // The mirror has the row as the database has it, which spares the update a RETURNING clause: that costs as much as
    // the update itself.
    std::optional<Team> team = FindTeam(teamId);
    // Also the way out for team 0, so Save need not ask whether the player has a team.
    if (!team) return;
    db.Run("UPDATE teams SET members = members + ?, level = level + ? WHERE id = ?", members, level, teamId);
    // Recorded before the level changes below: a team at 200 that gains 3 moves from 200 to 203.
    teamMoves.push_back({.id = teamId, .country = team->country, .from = team->level, .to = team->level + level});
    team->members += members;
    team->level += level;
    Keep(teamId, std::move(team));
}

}  // namespace orvandel::server
