#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Language.h"

namespace orvandel {

/// One row of a table in "assets/text".
struct Translation {
    std::string term;
    std::string chinese;
    std::string japanese;
    std::string english;  ///< The term itself, unless the row has a fourth column.
    std::string file;
    int line = 0;

    const std::string& In(Language language) const;
};

/// Turns terms, which are mostly the English texts, into the player's language.
class Localization {
public:
    explicit Localization(Language language = Language::English) : current(language) {}

    Language Current() const { return current; }
    void SetLanguage(Language language) { current = language; }

    bool Has(std::string_view term) const;
    /// An unknown term comes back as it is, and is noted when it has a letter in it.
    std::string Translate(std::string_view term) const;
    /// In the order in which they were first asked for.
    const std::vector<std::string>& MissingTerms() const { return missing; }

    /// The rows of all tables, sorted by term. Where two files have the same term, the first by name holds.
    static std::span<const Translation> Entries();
    /// Throws `ContentError` for a row that lacks a column.
    static std::vector<Translation> ParseTable(std::string_view file, std::string_view text);

private:
    Language current;
    mutable std::vector<std::string> missing;
};

/// Puts `arguments` into the slots "{0}", "{1}"… of a translation. What is not a slot with an argument, such as a
/// translator's stray brace, stays as written; the pattern is read once, so that braces in an argument stay too.
std::string FillSlots(std::string_view pattern, std::span<const std::string> arguments);

}  // namespace orvandel
