#include "engine/storage/PreferencesFile.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace orvandel::preferences {
namespace {

/// Adds the rows that `query` walks through until it meets a damaged page; true when it met none.
bool ReadUntilDamage(SQLite::Database& database, const char* query, Rows& rows) {
    try {
        for (SQLite::Statement row(database, query); row.executeStep();) {
            if (const std::optional<Entry> entry = EntryOf(row.getColumn(1))) {
                rows.try_emplace(row.getColumn(0).getString(), *entry);
            }
        }
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

}  // namespace

std::optional<Entry> EntryOf(const SQLite::Column& value) {
    if (value.isInteger()) {
        constexpr int64_t kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(value.getInt64(), kLow, kHigh));
    }
    if (value.isFloat()) return static_cast<float>(value.getDouble());
    if (value.isText()) return value.getString();
    return std::nullopt;
}

void CheckWrites(SQLite::Database& database) {
    // Left unfinished, the transaction is rolled back, and a change that is never committed never reaches the disk,
    // so a full disk does not fail it.
    const SQLite::Transaction check(database);
    database.exec("REPLACE INTO prefs VALUES ('', 0)");
}

Salvage ReadRows(const std::filesystem::path& file) {
    Salvage salvage;
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        salvage.whole = ReadUntilDamage(database, "SELECT key, value FROM prefs", salvage.rows);
        // The walk back from the last row reaches those behind the damaged page.
        if (!salvage.whole) ReadUntilDamage(database, "SELECT key, value FROM prefs ORDER BY rowid DESC", salvage.rows);
    } catch (const SQLite::Exception&) {
        // A file that cannot be opened gives nothing.
    }
    return salvage;
}

bool WriteCopy(SQLite::Database& database, DataFolder& folder) {
    const std::string draft = fmt::format("{}.tmp", kCopy);
    const std::filesystem::path draftPath = folder.PathOf(draft);
    // A kill may have left a draft; it is made anew, with no journal, since only the rename makes it the copy.
    folder.Delete(draft);
    folder.Delete(draft + "-journal");
    try {
        // A damaged file would spoil the copy that is kept against the day it is damaged.
        if (database.execAndGet("PRAGMA quick_check").getString() != "ok") return false;
        SQLite::Database copy(draftPath.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        copy.exec(folder.Syncs() ? "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL"
                                 : "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        SQLite::Backup(copy, database).executeStep();
        // The copy is one file of its own, which a reader opens without a journal beside it.
        copy.exec("PRAGMA journal_mode = DELETE");
    } catch (const SQLite::Exception& error) {
        Log::Warning(fmt::format("Could not copy {}: {}", kFile, error.what()));
        folder.Delete(draft);
        return false;
    }
    return folder.Rename(draft, kCopy);
}

}  // namespace orvandel::preferences
