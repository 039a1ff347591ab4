#include "server/store/RowMirror.h"

#include <mutex>

namespace orvandel::server {

template <class Row>
std::optional<std::optional<Row>> RowMirror::At(const Table<Row>& table, int64_t id, Version snapshot) {
    const auto found = table.find(id);
    // Ids are never taken back, so one that was never published was never committed either.
    if (found == table.end()) return std::optional<Row>();
    if (found->second.changedIn > snapshot) return std::nullopt;
    return found->second.row;
}

template <class Row>
void RowMirror::Put(Table<Row>& table, std::vector<Change<Row>>& changes, Version version, bool keepsOld) {
    for (Change<Row>& change : changes) {
        Stamped<Row>& stamped = table[change.id];
        if (keepsOld)
            std::swap(stamped.row, change.row);
        else
            stamped.row = std::move(change.row);
        stamped.changedIn = version;
    }
}

std::optional<std::optional<RowMirror::PlayerRow>> RowMirror::PlayerAt(int64_t id, Version snapshot) const {
    const std::shared_lock lock(guard);
    return At(players, id, snapshot);
}

std::optional<std::optional<Team>> RowMirror::TeamAt(int64_t id, Version snapshot) const {
    const std::shared_lock lock(guard);
    return At(teams, id, snapshot);
}

void RowMirror::Fill(Changes rows) {
    const std::lock_guard lock(guard);
    Put(players, rows.players, 0, false);
    Put(teams, rows.teams, 0, false);
}

RowMirror::Changes RowMirror::Publish(Changes changes) {
    const std::lock_guard lock(guard);
    const Version next = Counted() + 1;
    Put(players, changes.players, next, true);
    Put(teams, changes.teams, next, true);
    return changes;
}

void RowMirror::Undo(Changes before) {
    // Still marked with the number of the failed commit, which no snapshot holds until the next commit is counted; by
    // then these are the rows as the database has them.
    const std::lock_guard lock(guard);
    const Version failed = Counted() + 1;
    Put(players, before.players, failed, false);
    Put(teams, before.teams, failed, false);
}

}  // namespace orvandel::server
