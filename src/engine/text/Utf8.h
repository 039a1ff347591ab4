#pragma once

#include <string>
#include <string_view>

/// Text by characters (code points). Each byte that belongs to no valid character counts as one U+FFFD.
namespace orvandel::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at `position`, which must lie inside the text and is moved past it.
char32_t Next(std::string_view text, size_t& position);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);
size_t Length(std::string_view text);
/// The first `characters` characters, or all there are.
std::string_view Prefix(std::string_view text, size_t characters);

}  // namespace orvandel::Utf8
