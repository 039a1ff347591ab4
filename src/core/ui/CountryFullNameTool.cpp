/*
 * Answers questions about country names and flags from the iso-codes files on disk. Both questions
 * go through Find, which loads the table when the app's language is not the one loaded, and then
 * looks the code up in upper case. Load joins the JSON list of countries to the language's gettext
 * catalogue by the English name. Without a catalogue the names stay English.
 */
#include "core/ui/CountryFullNameTool.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/ui/ExtensionMethod.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/storage/Json.h"

namespace orvandel {
namespace {

constexpr const char* kCountries = "/usr/share/iso-codes/json/iso_3166-1.json";

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

/// Reads the package's gettext catalogue itself, since gettext would need the language's locale to be installed.
std::map<std::string, std::string> TranslatedNames(Language language) {
    if (language == Language::English) return {};
    const std::string catalogue = ReadFile(
        fmt::format("/usr/share/locale/{}/LC_MESSAGES/iso_3166-1.mo", language == Language::Chinese ? "zh_CN" : "ja"));
    // Reads 32 bits in the machine's byte order and gives 0 past the end, so a missing or very
    // short file fails the test of the first word below.
    const auto word = [&](size_t at) -> size_t {
        uint32_t value = 0;
        if (at + sizeof value <= catalogue.size()) std::memcpy(&value, catalogue.data() + at, sizeof value);
        return value;
    };
    // An entry of either table is a length and an offset.
    const auto text = [&](size_t entry) {
        // substr throws when its start lies past the end, hence the clamp. A length that runs over
        // is cut by substr itself.
        return catalogue.substr(std::min(word(entry + 4), catalogue.size()), word(entry));
    };
    // The magic number of a gettext catalogue. A file written in the other byte order reads
    // differently and is refused too.
    if (word(0) != 0x950412DE) return {};
    // The header's words are the number of strings and the offsets of the two tables. Each string
    // has an 8-byte entry in both, so 1600 bytes hold at most 100, which bounds the loop when the
    // count is damaged.
    const size_t count = std::min(word(8), catalogue.size() / 16), originals = word(12), translations = word(16);
    std::map<std::string, std::string> names;
    for (size_t i = 0; i < count; ++i) names[text(originals + 8 * i)] = text(translations + 8 * i);
    return names;
}

}  // namespace

void CountryFullNameTool::Load(Language language) {
    // Set whatever the files yield, so that a missing one is not read again at every question.
    loadedLanguage = language;
    const std::map<std::string, std::string> translated = TranslatedNames(language);
    const Value countries = ParseJson(ReadFile(kCountries)).value_or(Value());
    for (const Value& country : countries["3166-1"].Items()) {
        const std::string code = country["alpha_2"].AsString();
        const std::string name = country["common_name"].AsString(country["name"].AsString());
        const auto translation = translated.find(name);
        // Replaces the entry of the language loaded before, since the codes do not depend on the
        // language.
        dict[code] = {code, translation == translated.end() ? name : translation->second,
                      country["official_name"].AsString(name)};
    }
}

// The pointer leads into dict, and a later Load in another language overwrites what it points to.
const CountryFullNameTool::CountryClass* CountryFullNameTool::Find(std::string_view code) {
    if (loadedLanguage != App::CurrentLanguage()) Load(App::CurrentLanguage());
    const auto found = dict.find(UpperCase(code));
    return found == dict.end() ? nullptr : &found->second;
}

std::string CountryFullNameTool::GetFullCountryName(std::string_view n) {
    if (const CountryClass* country = Find(n)) return country->countryName;
    ExDebug::Debug("没找到" + UpperCase(n) + ExtensionMethod::ChangeColor("对应的key", ExDebug::kRed),
                   Tags::LeaderBoardSystem);
    return App::Translate("Country");
}

std::string CountryFullNameTool::FlagSprite(std::string_view code) {
    const CountryClass* country = Find(code);
    if (!country) return "icon/globe";
    // A flag is its code spelt in regional indicators, U+1F1E6 being A.
    std::string sprite = "emoji:";
    // In UTF-8 only the fourth byte varies with the letter. For FR it is 0xA6 + 5 = 0xAB and 0xA6
    // + 17 = 0xB7, which gives U+1F1EB and U+1F1F7.
    for (char letter : country->countryCode) sprite += {'\xF0', '\x9F', '\x87', static_cast<char>(0xA6 + letter - 'A')};
    return sprite;
}

}  // namespace orvandel
