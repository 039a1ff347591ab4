#include "engine/storage/Preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

namespace orvandel {
namespace {

constexpr std::string_view kFile = "prefs.db";

bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

int Saturated(int64_t number) {
    return static_cast<int>(
        std::clamp<int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetAside(DataFolder& folder) {
    std::string name = fmt::format("{}.bad", kFile);
    for (int copy = 2; folder.Exists(name); ++copy) name = fmt::format("{}.bad{}", kFile, copy);
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        if (const std::string part = std::string(kFile) + suffix; folder.Exists(part))
            folder.Rename(part, name + suffix);
    }
    Log::Error(fmt::format("{} is damaged and was set aside as {}.", kFile, name));
}

}  // namespace

class Preferences::Store {
public:
    using Entry = std::variant<int, float, std::string>;

    explicit Store(const DataFolder& folder)
        : database(folder.PathOf(kFile).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        database.exec(folder.Syncs() ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
        if (database.execAndGet("PRAGMA quick_check").getString() != "ok") {
            throw SQLite::Exception("it fails its check", SQLITE_CORRUPT);
        }
        database.exec("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();) {
            const std::string key = rows.getColumn(0).getString();
            const SQLite::Column value = rows.getColumn(1);
            // A number too wide for an int stops at its limits rather than losing its high bits.
            if (value.isInteger()) entries[key] = Saturated(value.getInt64());
            if (value.isFloat()) entries[key] = static_cast<float>(value.getDouble());
            if (value.isText()) entries[key] = value.getString();
        }
    }

    ~Store() {
        whenStored.clear();
        Save();
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool Has(std::string_view key) const { return entries.contains(key); }

    template <class T>
    void Set(std::string_view key, T value) {
        if (const T* old = Find<T>(key); old && *old == value) return;
        entries[std::string(key)] = std::move(value);
        unsaved.emplace(key);
        Save();
    }

    void Delete(std::string_view key) {
        if (entries.erase(std::string(key)) == 0) return;
        unsaved.emplace(key);
        Save();
    }

    void DeleteAll() {
        for (const auto& [key, entry] : entries) unsaved.insert(key);
        entries.clear();
        Save();
    }

    void Hold() { ++holds; }

    void Release() {
        if (--holds == 0) Save();
    }

    bool IsHeld() const { return holds > 0; }

    void WhenStored(std::function<void()> action) {
        whenStored.push_back(std::move(action));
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
                unsaved.clear();
            } catch (const SQLite::Exception& error) {
                Log::Error(fmt::format("Could not write {}: {}", kFile, error.what()));
                return;
            }
        }
        // An action may change a value, and so come back here.
        for (const auto& action : std::exchange(whenStored, {})) action();
    }

    void SaveRow(const std::string& key) {
        const auto found = entries.find(key);
        const bool present = found != entries.end();
        SQLite::Statement change(database,
                                 present ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
        change.bind(1, key);
        if (present) std::visit([&](const auto& value) { change.bind(2, value); }, found->second);
        change.exec();
    }

    SQLite::Database database;
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string> unsaved;  ///< Keys whose write failed are tried again with the next change.
    int holds = 0;                  ///< Open batches.
    std::vector<std::function<void()>> whenStored;
};

Preferences::Preferences(DataFolder& folder) {
    for (const bool firstTry : {true, false}) {
        try {
            store = std::make_unique<Store>(folder);
            return;
        } catch (const SQLite::Exception& error) {
            if (!firstTry || !MeansDamage(error)) {
                throw FatalError(fmt::format("{} cannot be opened: {}.", folder.PathOf(kFile).string(), error.what()));
            }
            SetAside(folder);
        }
    }
}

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
void Preferences::SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }
bool Preferences::HasKey(std::string_view key) const { return store->Has(key); }
void Preferences::DeleteKey(std::string_view key) { store->Delete(key); }
void Preferences::DeleteAll() { store->DeleteAll(); }

bool Preferences::IsHeld() const { return store->IsHeld(); }
void Preferences::WhenStored(std::function<void()> action) { store->WhenStored(std::move(action)); }

Preferences::Batch::Batch(Preferences& preferences) : preferences(preferences) { preferences.store->Hold(); }
Preferences::Batch::~Batch() { preferences.store->Release(); }

}  // namespace orvandel
