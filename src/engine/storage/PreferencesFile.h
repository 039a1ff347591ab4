#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Column;
class Database;
}  // namespace SQLite

namespace orvandel {

class DataFolder;

/// The file behind `Preferences`, a table "prefs(key, value)": its rows, the check that it takes new ones, its copy,
/// and what can still be read of a damaged one.
namespace preferences {

inline constexpr std::string_view kFile = "prefs.db";
/// Made at each start and after each level, from a file that passes its check.
inline constexpr std::string_view kCopy = "prefs.db.bak";

using Entry = std::variant<int, float, std::string>;
using Rows = std::map<std::string, Entry, std::less<>>;

/// Nothing for a value of no type that the store keeps. A number too wide for an int stops at its limits rather than
/// keeping its low bits.
std::optional<Entry> EntryOf(const SQLite::Column& value);

/// Throws `SQLite::Exception` when the table refuses a row, as a view or a table of another shape does. Changes
/// nothing.
void CheckWrites(SQLite::Database& database);

struct Salvage {
    Rows rows;
    bool whole = false;  ///< Every row could be read.
};
/// The rows that can still be read of a damaged file, from either side of a damaged page; none when it cannot be
/// opened at all.
Salvage ReadRows(const std::filesystem::path& file);

/// Replaces the copy with what `database` holds now, unless that fails its check. False when it could not be made.
bool WriteCopy(SQLite::Database& database, DataFolder& folder);

}  // namespace preferences
}  // namespace orvandel
