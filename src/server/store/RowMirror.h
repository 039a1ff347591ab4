#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/store/Records.h"

namespace orvandel::server {

/// Every player and team as the last commit left them, which all stores share, so that the rows that nearly every
/// request reads cost no page of the database.
///
/// The writer publishes the rows of a transaction just before its commit, marked with the number that the commit will
/// have, and counts the commit once it is made. A reader takes a row from here only when it is marked with a commit
/// that its snapshot holds; a row changed since then it reads from its snapshot, as before.
class RowMirror {
public:
    /// Commits are counted from 1; a snapshot holds at least as many as were counted before it was taken.
    using Version = uint64_t;
    /// What the writer sees: the newest rows, since no other connection can change them.
    static constexpr Version kNewest = std::numeric_limits<Version>::max();

    struct PlayerRow {
        Player player;
        std::string deviceHash;
    };
    /// A row that a transaction leaves behind; without a value it is gone.
    template <class Row>
    struct Change {
        int64_t id = 0;
        std::optional<Row> row;
    };
    struct Changes {
        std::vector<Change<PlayerRow>> players;
        std::vector<Change<Team>> teams;

        bool IsEmpty() const { return players.empty() && teams.empty(); }
    };

    /// The answer for a reader whose snapshot holds the commits up to `snapshot`: the row, or an empty row when there
    /// is none; nothing when a later commit has changed it, or is about to.
    std::optional<std::optional<PlayerRow>> PlayerAt(int64_t id, Version snapshot) const;
    std::optional<std::optional<Team>> TeamAt(int64_t id, Version snapshot) const;

    Version Counted() const { return counted.load(std::memory_order_acquire); }

    /// Only before any reader looks.
    void Fill(Changes rows);
    /// Returns what the rows were before, for `Undo` should the commit fail.
    Changes Publish(Changes changes);
    /// Puts back rows that a failed commit had published.
    void Undo(Changes before);
    void CountCommit() { counted.fetch_add(1, std::memory_order_release); }

private:
    template <class Row>
    struct Stamped {
        std::optional<Row> row;
        Version changedIn = 0;
    };
    template <class Row>
    using Table = std::unordered_map<int64_t, Stamped<Row>>;

    template <class Row>
    static std::optional<std::optional<Row>> At(const Table<Row>& table, int64_t id, Version snapshot);
    template <class Row>
    static void Put(Table<Row>& table, std::vector<Change<Row>>& changes, Version version, bool keepsOld);

    mutable std::shared_mutex guard;
    Table<PlayerRow> players;
    Table<Team> teams;
    std::atomic<Version> counted = 0;
};

}  // namespace orvandel::server
