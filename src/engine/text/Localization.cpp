/*
 * Merges the text tables into one list sorted by term, which is searched by halves for each
 * lookup. The list is built on the first call to Entries and then shared by all Localization
 * objects, while the language and the missing terms belong to each object. Rows go through
 * Unescape as they are parsed, so a lookup must pass real line breaks, not a backslash and an n.
 * FillSlots uses none of this state.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Assets.h"
#include "engine/base/Split.h"

namespace orvandel {
namespace {

// In the order of the enum's values: a language is cast to an index here, and a found index back
// to a language.
constexpr std::string_view kLanguageNames[] = {"English", "Chinese", "Japanese"};

/// Keeps a text that changes every frame from filling the memory.
constexpr size_t kMaxMissingTerms = 500;

std::string Unescape(std::string_view cell) {
    std::string text;
    // Each round drops what it has copied along with the two characters of the escape, so the rest
    // is never scanned twice.
    for (size_t place; (place = cell.find("\\n")) != cell.npos; cell.remove_prefix(place + 2)) {
        text.append(cell.substr(0, place)) += '\n';
    }
    return text.append(cell);
}

std::vector<Translation> LoadTables() {
    std::vector<Translation> all;
    for (const std::string& file : Assets::List("text", ".tsv")) {
        std::ranges::move(Localization::ParseTable(file, Assets::Read(file)), std::back_inserter(all));
    }
    // Must be stable: Find takes the first of equal terms, so the table that was listed earlier
    // wins.
    std::ranges::stable_sort(all, {}, &Translation::term);
    return all;
}

const Translation* Find(std::string_view term) {
    const auto entries = Localization::Entries();
    const auto found = std::ranges::lower_bound(entries, term, std::less<>(), &Translation::term);
    return found != entries.end() && found->term == term ? &*found : nullptr;
}

}  // namespace

std::string_view LanguageName(Language language) { return kLanguageNames[static_cast<int>(language)]; }

std::optional<Language> ParseLanguage(std::string_view name) {
    const auto found = std::ranges::find(kLanguageNames, name);
    if (found == std::end(kLanguageNames)) return std::nullopt;
    return static_cast<Language>(found - kLanguageNames);
}

const std::string& Translation::In(Language language) const {
    return language == Language::Chinese ? chinese : language == Language::Japanese ? japanese : english;
}

bool Localization::Has(std::string_view term) const { return Find(term) != nullptr; }

std::string Localization::Translate(std::string_view term) const {
    if (const Translation* entry = Find(term)) return entry->In(current);
    // The unsigned parameter matters, since isalpha is undefined for negative values. "12:30" has
    // no letter and is not noted.
    const bool hasLetter = std::ranges::any_of(term, [](unsigned char c) { return std::isalpha(c); });
    if (hasLetter && missing.size() < kMaxMissingTerms && std::ranges::count(missing, term) == 0)
        missing.emplace_back(term);
    return std::string(term);
}

std::span<const Translation> Localization::Entries() {
    // If loading throws, the list stays unset and the next call loads again. Once built it never
    // changes, so pointers from Find stay valid.
    static const std::vector<Translation> entries = LoadTables();
    return entries;
}

std::vector<Translation> Localization::ParseTable(std::string_view file, std::string_view text) {
    std::vector<Translation> rows;
    int number = 0;
    for (std::string_view line : SplitAt(text, '\n')) {
        // Blank lines and notes count too, so that the number matches the line in the file.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string_view> cells = SplitAt(line, '\t');
        // A term may itself start with '#', provided that no space follows and the line has a tab.
        if (line.empty() || line.starts_with("# ") || (line.starts_with('#') && cells.size() == 1)) continue;
        if (cells.size() < 3 || cells.size() > 4 || std::ranges::count(cells, "") > 0) {
            throw ContentError(file, number,
                               "a row is: term, Chinese, Japanese and perhaps English, with one tab between");
        }
        const std::string_view english = cells.size() == 4 ? cells[3] : cells[0];
        rows.push_back(
            {Unescape(cells[0]), Unescape(cells[1]), Unescape(cells[2]), Unescape(english), std::string(file), number});
    }
    return rows;
}

std::string FillSlots(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // Anything but a slot gives -1, which as a size_t is larger than any argument count. So
        // does a character below '0', and the brace is then copied like other text.
        if (const size_t index = isSlot ? pattern[i + 1] - '0' : -1; index < arguments.size()) {
            result += arguments[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace orvandel
