/*
 * Holds the SQL that builds the database, in two scripts: the tables of the first version, and the
 * table of claims that the second adds. Removing a team's row takes its messages and rejections
 * along, and each message takes its helps, as long as the connection enforces foreign keys, which
 * SQLite decides per connection. Gifts, entrants, participants and prizes have no reference to a
 * team or player, so they stay when one goes. A player's team_id has no cascade: under that
 * enforcement a team that a player still points to cannot be deleted, so its members must leave
 * first.
 */
#pragma once

namespace orvandel::server {

// The number of the layout that both scripts together give. A new database needs both; one at
// version 1 has the tables of the first and needs only claims. So an edit to the first script
// never reaches a database that already exists; a change takes a script of its own and a higher
// number. Neither script says IF NOT EXISTS, so running one again on the same database fails at
// its first CREATE TABLE. The column defaults must equal those of Player and Team, since a new row
// enters the mirror built from those structs.
inline constexpr int kSchemaVersion = 2;

/// AUTOINCREMENT marks the ids that a game may still hold after their row is gone, and that must not come back.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    device_hash TEXT NOT NULL UNIQUE,
    country TEXT NOT NULL,
    nickname TEXT NOT NULL DEFAULT '',
    gold INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 0,
    star INTEGER NOT NULL DEFAULT 0,
    tips INTEGER NOT NULL DEFAULT 0,
    freezes INTEGER NOT NULL DEFAULT 0,
    treasure_chest INTEGER NOT NULL DEFAULT 0,
    team_id INTEGER REFERENCES teams,
    helps INTEGER NOT NULL DEFAULT 0,       -- given in this team during help_week
    help_week INTEGER NOT NULL DEFAULT 0,
    next_ask INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_team ON players (team_id) WHERE team_id IS NOT NULL;

CREATE TABLE teams (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    country TEXT NOT NULL,
    badge_id INTEGER NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    required_level INTEGER NOT NULL DEFAULT 0,
    closed INTEGER NOT NULL DEFAULT 0,
    leader_id INTEGER NOT NULL DEFAULT 0,
    coleader_id INTEGER NOT NULL DEFAULT 0,
    members INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 0,       -- the sum of the members' levels
    helps INTEGER NOT NULL DEFAULT 0,
    help_week INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX teams_by_name ON teams (name); -- a search reads every name, and here they lie close together

-- A pending application and an open ask are nothing but their message.
CREATE TABLE messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    player_id INTEGER NOT NULL,
    type INTEGER NOT NULL,
    detail INTEGER NOT NULL,                -- a notice's subject or an ask's booster
    milliseconds INTEGER NOT NULL
);
CREATE INDEX messages_by_team ON messages (team_id);
CREATE INDEX messages_by_player ON messages (player_id);

CREATE TABLE rejections (
    team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    player_id INTEGER NOT NULL,
    PRIMARY KEY (team_id, player_id)
) WITHOUT ROWID;

CREATE TABLE helps (
    message_id INTEGER NOT NULL REFERENCES messages ON DELETE CASCADE,
    helper_id INTEGER NOT NULL,
    PRIMARY KEY (message_id, helper_id)
) WITHOUT ROWID;

CREATE TABLE gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    sender_id INTEGER NOT NULL,
    booster INTEGER NOT NULL
);
CREATE INDEX gifts_by_player ON gifts (player_id);

-- An activity keeps the terms it began with, whatever becomes of server.json.
CREATE TABLE activities (
    id INTEGER PRIMARY KEY,
    slot INTEGER NOT NULL,
    turn INTEGER NOT NULL,                  -- its place in the slot's rotation
    type INTEGER NOT NULL,
    start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    target INTEGER NOT NULL
);
CREATE INDEX activities_by_slot ON activities (slot);

CREATE TABLE prizes (
    activity_id INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    gold INTEGER NOT NULL,
    tips INTEGER NOT NULL,
    freezes INTEGER NOT NULL,
    PRIMARY KEY (activity_id, rank)
) WITHOUT ROWID;

-- Who competes: a player or a team. Name and badge are a team's, kept because its results outlive it.
CREATE TABLE entrants (
    id INTEGER PRIMARY KEY,
    activity_id INTEGER NOT NULL,
    owner_id INTEGER NOT NULL,
    group_number INTEGER NOT NULL,
    name TEXT NOT NULL,
    badge_id INTEGER NOT NULL,
    star INTEGER NOT NULL DEFAULT 0,
    scored_at INTEGER NOT NULL DEFAULT 0,
    UNIQUE (activity_id, owner_id)
);
CREATE INDEX entrants_by_group ON entrants (activity_id, group_number);

-- Who shares an entrant's result.
CREATE TABLE participants (
    player_id INTEGER NOT NULL,
    activity_id INTEGER NOT NULL,
    entrant_id INTEGER NOT NULL REFERENCES entrants ON DELETE CASCADE,
    peak INTEGER NOT NULL,                  -- the highest star total seen so far
    star INTEGER NOT NULL DEFAULT 0,
    settled INTEGER NOT NULL DEFAULT 0,     -- the award was claimed, or a result without one was seen
    PRIMARY KEY (player_id, activity_id)
) WITHOUT ROWID;
CREATE INDEX participants_by_entrant ON participants (entrant_id);
)sql";

/// Added in the second version, to a database of the first as to a new one.
inline constexpr const char* kClaimsSchema = R"sql(
-- The answers to claims that the game named by a token, so that it can ask again: the latest of each player.
CREATE TABLE claims (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL,
    token TEXT NOT NULL,
    code INTEGER NOT NULL,
    message TEXT NOT NULL,
    data TEXT NOT NULL,                     -- empty for an answer without data
    UNIQUE (player_id, token)
);
)sql";

}  // namespace orvandel::server
