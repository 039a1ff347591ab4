/*
 * Keeps typed settings in memory and mirrors them in an SQLite table. `Store` loads the rows when
 * it opens and answers look-ups from its map; a change marks its key as unsaved and calls `Save`,
 * which writes all the marked keys in one transaction unless a batch holds it back. Folding the
 * log and running the actions of `WhenStored` come after the rows, and wait if these fail. On
 * opening, a damaged file is set aside and replaced by a new one, which is then filled from what
 * the old file and the copy still yield.
 */
#include "engine/storage/Preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/CountingVfs.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferencesFile.h"

namespace orvandel {
namespace {

using preferences::kCopy;
using preferences::kFile;
/// The log of changes that waits to be folded into the database is folded in when it passes this many pages, and cut
/// back to this many bytes when it starts again, so that a long run leaves it small.
constexpr int kLogPages = 16;
constexpr int kLogBytes = 64 * 1024;

/// Besides a damaged file, one whose table refuses rows: it opens, and then keeps nothing.
bool MeansDamage(const SQLite::Exception& error) {
    // Codes such as those for a locked file or a full disk aren't listed, so such trouble does not
    // get a file set aside.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT ||
           code == SQLITE_MISMATCH;
}

/// Returns the name it was set aside as.
std::string SetAside(DataFolder& folder) {
    std::string name = fmt::format("{}.bad", kFile);
    // Takes the first free name, .bad, then .bad2, .bad3 and so on, so files set aside earlier are
    // kept.
    for (int copy = 2; folder.Exists(name); ++copy) name = fmt::format("{}.bad{}", kFile, copy);
    // SQLite finds the log by the database's name, so the parts move together. Changes not yet
    // folded in stay with the old file, and no old log is left beside the new one.
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        if (const std::string part = std::string(kFile) + suffix; folder.Exists(part))
            folder.Rename(part, name + suffix);
    }
    Log::Error(fmt::format("{} is damaged and was set aside as {}.", kFile, name));
    return name;
}

}  // namespace

class Preferences::Store {
public:
    using Entry = preferences::Entry;

    explicit Store(DataFolder& folder)
        : folder(folder),
          database(folder.PathOf(kFile).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0,
                   InstallCountingVfs()) {
        database.exec(folder.Syncs() ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
        // Reported as corruption so that `MeansDamage` accepts it. Throwing here closes
        // `database`, as it is already constructed, but `~Store` doesn't run and nothing is saved.
        if (database.execAndGet("PRAGMA quick_check").getString() != "ok") {
            throw SQLite::Exception("it fails its check", SQLITE_CORRUPT);
        }
        database.exec("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        database.exec(
            fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}", kLogPages, kLogBytes));
        preferences::CheckWrites(database);
        for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();) {
            // A row for which `EntryOf` gives nothing stays out of the map and is left as it is in
            // the table.
            if (auto entry = preferences::EntryOf(rows.getColumn(1))) entries[rows.getColumn(0).getString()] = *entry;
        }
    }

    ~Store() {
        // Waiting actions are dropped instead of run, because `Save` would otherwise call them
        // while the owner is being destroyed.
        whenStored.clear();
        Save();
    }

    // Gives null for a missing key and also for a value of another type; nothing is converted, so
    // asking for an int where a float is stored yields the fallback. The pointer is good until the
    // entry changes.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool Has(std::string_view key) const { return entries.contains(key); }

    template <class T>
    void Set(std::string_view key, T value) {
        // An equal value of the same type costs no write; the same number in another type does
        // replace the entry.
        if (const T* old = Find<T>(key); old && *old == value) return;
        entries[std::string(key)] = std::move(value);
        // Just the key is noted. `SaveRow` looks the value up later, so many changes of one key in
        // a batch end in one row.
        unsaved.emplace(key);
        Save();
    }

    void Delete(std::string_view key) {
        if (entries.erase(std::string(key)) == 0) return;
        // A marked key without an entry is what tells `SaveRow` to delete the row.
        unsaved.emplace(key);
        Save();
    }

    void DeleteAll() {
        // The keys must be gathered before the map is cleared, or no row would be deleted.
        for (const auto& [key, entry] : entries) unsaved.insert(key);
        entries.clear();
        Save();
    }

    void Hold() { ++holds; }

    // Batches can nest, and only the last one to end saves.
    void Release() {
        if (--holds == 0) Save();
    }

    bool IsHeld() const { return holds > 0; }

    SQLite::Database& File() { return database; }

    // With no batch open and the write successful, the action runs before this returns; otherwise
    // it waits for a later `Save`.
    void WhenStored(std::function<void()> action) {
        whenStored.push_back(std::move(action));
        Save();
    }

    void Checkpoint() {
        // A flag rather than a direct call, so that a checkpoint asked for within a batch comes
        // after the batch's rows.
        checkpointDue = true;
        Save();
    }

private:
    void Save() {
        if (holds > 0) return;
        if (!unsaved.empty()) {
            try {
                SQLite::Transaction transaction(database);
                for (const std::string& key : unsaved) SaveRow(key);
                transaction.commit();
                // Cleared only after the commit. If anything throws earlier, the transaction rolls
                // back when it is destroyed and the keys stay marked.
                unsaved.clear();
                folder.NoteSave(kFile, true);
            } catch (const SQLite::Exception& error) {
                Log::Error(fmt::format("Could not write {}: {}", kFile, error.what()));
                folder.NoteSave(kFile, false);
                // Leaves the checkpoint and the actions pending as well, until a `Save` gets
                // through.
                return;
            }
        }
        // The flag is reset first, so a fold that fails is logged and isn't tried again until the
        // next request.
        if (std::exchange(checkpointDue, false)) FoldLog();
        // An action may change a value, and so come back here.
        for (const auto& action : std::exchange(whenStored, {})) action();
    }

    /// A kill in the middle leaves the log to be folded in at the next start.
    void FoldLog() {
        try {
            // TRUNCATE also cuts the log down to no bytes. The rows are committed by now, so a
            // failure here doesn't hold up the actions.
            database.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const SQLite::Exception& error) {
            Log::Error(fmt::format("Could not fold the log of {} into it: {}", kFile, error.what()));
        }
    }

    void SaveRow(const std::string& key) {
        // The map is the truth: a key found there is written, and one that is gone is deleted.
        const auto found = entries.find(key);
        const bool present = found != entries.end();
        SQLite::Statement change(database,
                                 present ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
        // The key is the first parameter of both statements, so this serves either.
        change.bind(1, key);
        if (present) std::visit([&](const auto& value) { change.bind(2, value); }, found->second);
        change.exec();
    }

    DataFolder& folder;
    SQLite::Database database;
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string> unsaved;  ///< Keys whose write failed are tried again with the next change.
    int holds = 0;                  ///< Open batches.
    bool checkpointDue = false;
    std::vector<std::function<void()>> whenStored;
};

Preferences::Preferences(DataFolder& folder) : folder(folder) {
    // Asked before the store opens, since opening creates the file.
    const bool firstStart = !folder.Exists(kFile);
    std::string setAside;
    // The second round works on a new file, after the damaged one has been moved away. A failure
    // there, or one at first that doesn't mean damage, is fatal.
    for (const bool firstTry : {true, false}) {
        try {
            store = std::make_unique<Store>(folder);
            break;
        } catch (const SQLite::Exception& error) {
            if (!firstTry || !MeansDamage(error)) {
                throw FatalError(fmt::format("{} cannot be opened: {}.", folder.PathOf(kFile).string(), error.what()));
            }
            setAside = SetAside(folder);
        }
    }
    // A file that is gone while its copy is not was lost, for a fresh install has neither.
    if (!setAside.empty()) {
        Restore(preferences::ReadRows(folder.PathOf(setAside)));
    } else if (firstStart && folder.Exists(kCopy)) {
        Log::Error(fmt::format("{} is missing, and its copy is read in its place.", kFile));
        Restore({});
    }
    // Has to come after `Restore`, which still reads the old copy that this call replaces.
    KeepCopy();
}

void Preferences::Restore(preferences::Salvage salvage) {
    // What could be read of the damaged file is newer than the copy, which only fills in the rows that could not.
    if (!salvage.whole) salvage.rows.merge(preferences::ReadRows(folder.PathOf(kCopy)).rows);
    if (salvage.rows.empty()) return;
    // Lasts until the function returns, so all the restored rows are written in one transaction.
    const Batch together(*this);
    // Only the values are moved out; the map keeps its keys, so the count logged below is still
    // right.
    for (auto& [key, entry] : salvage.rows) std::visit([&](auto& value) { store->Set(key, std::move(value)); }, entry);
    restored = true;
    Log::Error(fmt::format("{} values of {} were restored.", salvage.rows.size(), kFile));
}

void Preferences::KeepCopy() { preferences::WriteCopy(store->File(), folder); }

// Defined here because destroying `store` needs the complete `Store`.
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = store->Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = store->Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = store->Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { store->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { store->Set(key, value); }
// Copied into a `std::string`, the type under which `GetString` looks it up.
void Preferences::SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }
bool Preferences::HasKey(std::string_view key) const { return store->Has(key); }
void Preferences::DeleteKey(std::string_view key) { store->Delete(key); }
void Preferences::DeleteAll() { store->DeleteAll(); }

bool Preferences::IsHeld() const { return store->IsHeld(); }
void Preferences::WhenStored(std::function<void()> action) { store->WhenStored(std::move(action)); }
void Preferences::Checkpoint() { store->Checkpoint(); }

// Holds a reference, so a batch must end before its `Preferences` does.
Preferences::Batch::Batch(Preferences& preferences) : preferences(preferences) { preferences.store->Hold(); }
// The end of the outermost batch writes the rows and runs the waiting actions, all within this
// destructor.
Preferences::Batch::~Batch() { preferences.store->Release(); }

}  // namespace orvandel
