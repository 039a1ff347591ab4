#pragma once

#include <optional>
#include <string_view>

namespace orvandel {

enum class Language { English, Chinese, Japanese };

/// "English", "Chinese" or "Japanese".
std::string_view LanguageName(Language language);
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace orvandel
