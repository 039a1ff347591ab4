#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace orvandel::server {

/// Only a constant can be SQL, so nothing that a player sends can become part of a statement.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

enum class Rights { Read, Write };

/// Thrown by a statement that would write through a connection that may only read.
class WriteNeeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The result of a statement. The same statement cannot run again while this lives.
class Rows {
public:
    template <class... Values>
    explicit Rows(SQLite::Statement& prepared, const Values&... values) : statement(prepared) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }
    Rows(const Rows&) = delete;
    ~Rows();

    /// Reads the next row into `fields`, in the order of its columns. NULL reads as 0 or as the empty text.
    template <class... Fields>
    bool Next(Fields&... fields) {
        if (!Step()) return false;
        [[maybe_unused]] int column = 0;
        (Read(column++, fields), ...);
        return true;
    }

private:
    bool Step();

    void Bind(int index, const std::string& text);
    void BindNumber(int index, int64_t number);
    template <class T>
    requires std::is_scalar_v<T>
    void Bind(int index, T number) { BindNumber(index, static_cast<int64_t>(number)); }

    void Read(int column, std::string& text) const;
    int64_t ReadNumber(int column) const;
    template <class T>
    requires std::is_scalar_v<T>
    void Read(int column, T& number) const { number = static_cast<T>(ReadNumber(column)); }

    SQLite::Statement& statement;
};

/// One SQLite connection that prepares each statement once. Failures throw.
class Database {
public:
    /// With the right to write, creates the file and its tables when they are not there.
    Database(const std::filesystem::path& file, Rights rights);
    ~Database();

    Rows Query(Sql sql, const auto&... values) { return Rows(Prepared(sql), values...); }

    /// The first column of the first row.
    std::optional<int64_t> Number(Sql sql, const auto&... values) {
        int64_t number = 0;
        return Query(sql, values...).Next(number) ? std::optional(number) : std::nullopt;
    }

    /// The first column of every row.
    std::vector<int64_t> Numbers(Sql sql, const auto&... values) {
        std::vector<int64_t> numbers;
        Rows rows = Query(sql, values...);
        for (int64_t number = 0; rows.Next(number);) numbers.push_back(number);
        return numbers;
    }

    /// Returns how many rows were changed.
    int Run(Sql sql, const auto&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

    /// Returns the new row's id.
    int64_t Insert(Sql sql, const auto&... values) {
        Run(sql, values...);
        return LastId();
    }

    /// Undoes the open transaction, unless the failure that calls for this has done so already.
    void RollBack() noexcept;

private:
    SQLite::Statement& Prepared(Sql sql);
    int Changes() const;
    int64_t LastId() const;

    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements;
};

}  // namespace orvandel::server
