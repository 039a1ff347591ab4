/*
 * Turns hexadecimal colour text into a Color, or nothing if it is malformed.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace orvandel {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t digits = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), digits, 16);
    // Parsing stops quietly at the first character that is no hex digit, hence the check of end.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, (digits & 255) / 255.0f);
}

}  // namespace orvandel
