#include "core/ui/ShownName.h"

#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

constexpr int kWidestName = 12;
constexpr std::string_view kEllipsis = "…";

/// Control characters, the two separators that break a line, the marks that change the direction of text, and the
/// characters of no width, which would let two names that look alike differ.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x061C ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

/// Characters that take the room of two Latin letters: those of Chinese and Japanese, and emoji.
int WidthOf(char32_t c) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
    return wide ? 2 : 1;
}

}  // namespace

std::string ShownName(std::string_view name) {
    std::u32string kept;
    int width = 0;
    for (const char32_t c : Utf8::Decode(name)) {
        if (IsControl(c)) continue;
        kept += c;
        width += WidthOf(c);
    }
    if (width <= kWidestName) return Utf8::Encode(kept);

    // Room for the ellipsis, which is as wide as a letter.
    std::u32string cut;
    for (int room = kWidestName - 1; const char32_t c : kept) {
        if ((room -= WidthOf(c)) < 0) break;
        cut += c;
    }
    while (!cut.empty() && cut.back() == U' ') cut.pop_back();
    return Utf8::Encode(cut) + std::string(kEllipsis);
}

}  // namespace orvandel
