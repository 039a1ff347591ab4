#include "server/store/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "server/store/Schema.h"

namespace orvandel::server {

Rows::~Rows() { statement.tryReset(); }

bool Rows::Step() {
    try {
        return statement.executeStep();
    } catch (const SQLite::Exception& fault) {
        if (fault.getErrorCode() == SQLITE_READONLY) throw WriteNeeded(fault.what());
        throw;
    }
}

void Rows::Bind(int index, const std::string& text) { statement.bind(index, text); }

void Rows::BindNumber(int index, int64_t number) { statement.bind(index, number); }

void Rows::Read(int column, std::string& text) const { text = statement.getColumn(column).getString(); }

int64_t Rows::ReadNumber(int column) const { return statement.getColumn(column).getInt64(); }

Database::Database(const std::filesystem::path& file, Rights rights) {
    constexpr int kBusyMilliseconds = 2000;
    const int mode = rights == Rights::Read ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    connection = std::make_unique<SQLite::Database>(file.string(), mode | SQLite::OPEN_NOMUTEX, kBusyMilliseconds);
    if (rights == Rights::Read) {
        // There are many readers, and each commit empties their caches anyway.
        connection->exec("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -1000");
        return;
    }

    // A commit reaches the system before it is answered, so it outlives the process; it is not synced to the disk.
    // It writes whole pages and most touch a few small rows, which makes small pages a third faster.
    connection->exec(
        "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
        "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32000; PRAGMA wal_autocheckpoint = 32000");

    const int version = connection->execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion) throw std::runtime_error("it was written by a newer server");
    if (version < kSchemaVersion) {
        SQLite::Transaction transaction(*connection);
        if (version == 0) connection->exec(kSchema);
        connection->exec(kClaimsSchema);
        connection->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        transaction.commit();
    }
}

Database::~Database() = default;

void Database::RollBack() noexcept { connection->tryExec("ROLLBACK"); }

SQLite::Statement& Database::Prepared(Sql sql) {
    auto& statement = statements[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    return *statement;
}

int Database::Changes() const { return connection->getChanges(); }

int64_t Database::LastId() const { return connection->getLastInsertRowid(); }

}  // namespace orvandel::server
