/*
 * Answers what the game asks about the machine it runs on: time, identity, model, system, language
 * and country. The identifier is settled once in the constructor and kept in the data folder,
 * while the other answers are fetched from the system at each call. It also passes web and mail
 * addresses to the desktop.
 */
#include "engine/device/Device.h"

#include <SDL_error.h>
#include <SDL_locale.h>
#include <SDL_misc.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/device/WallClock.h"
#include "engine/storage/DataFolder.h"

namespace orvandel {
namespace {

// Under another name, the constructor would not find the stored identifier and would make a new
// one.
constexpr std::string_view kIdFile = "device-id";

// Several codes may share a name, as nb, nn and no do. Plain "Chinese" is used only when the
// locale has no country.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},
    {"de", "German"},        {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"bs", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

utsname SystemNames() {
    // Zeroed, so that the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

// An empty field means that the system did not tell it.
struct Locale {
    std::string language;
    std::string country;
};

Locale PreferredLocale() {
    // SDL returns the list as a single allocation, most preferred first, ended by an entry without
    // a language. One SDL_free releases it, so the strings are copied out before that.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return {};
    return {first->language, first->country ? first->country : ""};
}

}  // namespace

double SystemClock::UnixTime() const {
    // Follows the system clock, which can jump when it is set.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Reuses the stored identifier if there is one; otherwise makes one and writes it before the
// object can be used.
DesktopDevice::DesktopDevice(DataFolder& folder) : uniqueId(folder.Read(kIdFile).value_or("")) {
    // If only blanks are stored, find_last_not_of gives npos, and npos + 1 is 0, so everything is
    // erased and a new identifier is made.
    uniqueId.erase(uniqueId.find_last_not_of(" \r\n") + 1);
    if (!uniqueId.empty()) return;

    uint64_t bits[2];
    if (getentropy(bits, sizeof bits) != 0) throw FatalError("The system has no source of random numbers.");
    // Padding each half to 16 digits keeps the length at 32 even when the leading bits are zero.
    uniqueId = fmt::format("{:016x}{:016x}", bits[0], bits[1]);
    // An account made under an identifier that is not kept could never be reached again.
    if (!folder.Write(kIdFile, uniqueId)) {
        throw FatalError(fmt::format("{} cannot be written.", folder.PathOf(kIdFile).string()));
    }
}

std::string DesktopDevice::Model() const { return fmt::format("PC {}", SystemNames().machine); }

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

Language DesktopDevice::SystemLanguage() const {
    const std::string code = PreferredLocale().language;
    // Every language other than these two falls back to English.
    return code == "zh" ? Language::Chinese : code == "ja" ? Language::Japanese : Language::English;
}

std::string_view DesktopDevice::SystemLanguageName() const {
    const auto [language, country] = PreferredLocale();
    // The plain "C" locale names no language, and speaks English.
    if (language.empty()) return "English";
    // "zh" with TW gives ChineseTraditional and with CN ChineseSimplified; without a country it
    // goes on to the table.
    if (language == "zh" && !country.empty()) {
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kLanguageNames) {
        if (code == language) return name;
    }
    return "Unknown";
}

std::string DesktopDevice::CountryCode() const {
    const std::string country = PreferredLocale().country;
    // Only two-letter codes pass; a region such as "419" gives an empty string, as does a missing
    // country.
    return country.size() == 2 ? country : "";
}

// Does nothing for an empty address. The prefixes are compared exactly, so they must be in lower
// case. Refusals and failures are only logged, and the caller is not told.
void DesktopDevice::OpenUrl(std::string_view url) {
    if (url.empty()) return;
    // The desktop would as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Error("Only web and mail addresses are opened.");
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error(fmt::format("Could not open an address: {}", SDL_GetError()));
    }
}

}  // namespace orvandel
