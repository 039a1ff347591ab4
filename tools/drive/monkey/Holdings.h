#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// What the player holds, and the marks of what has been used up, by name.
struct Holdings {
    /// More is better for the player.
    std::map<std::string, int> balances;
    /// A counter or a time that moves when a reward's source is used.
    std::map<std::string, std::string> marks;

    bool operator==(const Holdings&) const = default;
};

/// What the running game holds now.
Holdings Weigh();
/// As one line of text, and back; nothing for another line.
std::string Describe(const Holdings& holdings);
std::optional<Holdings> Parse(std::string_view text);
/// The changes from `from` to `to`, such as "coins +20, level 13"; "nothing" for none.
std::string Difference(const Holdings& from, const Holdings& to);

/// `KeptLess`: all of what a lesser path pays, where a kill may soundly leave that.
enum class Verdict { Kept, Undone, Lost, PaidTwice, KeptLess };

/// Whether what the game holds after a kill is what it held before the payment, where the payment can be undone, or all
/// that an uninterrupted player ends with. Anything between has lost something, unless it holds more than either or the
/// source of a reward that it has paid is there again: then it has paid twice.
Verdict Judge(const Holdings& before, const Holdings& promised, const Holdings& after, bool undoable);
/// The same, where all of what a lesser payment gives is also sound.
Verdict Judge(const Holdings& before, const Holdings& promised, const Holdings& lesser, const Holdings& after,
              bool undoable);
std::string_view NameOf(Verdict verdict);

}  // namespace orvandel
