#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Language.h"

namespace orvandel {

/// Country names by their two-letter code, from the system's iso-codes package, which is read at the first question.
class CountryFullNameTool {
public:
    struct CountryClass {
        std::string countryCode;
        std::string countryName;
        /// The official name, in English.
        std::string description;
    };

    /// In the player's language where the system has it. "Country" for an unknown code.
    std::string GetFullCountryName(std::string_view n);
    /// The sprite of that country's flag; a globe for an unknown code.
    std::string FlagSprite(std::string_view code);

private:
    const CountryClass* Find(std::string_view code);
    void Load(Language language);

    std::map<std::string, CountryClass> dict;
    std::optional<Language> loadedLanguage;
};

}  // namespace orvandel
