/*
 * Turns tagged text into characters and a parallel list of styles, one for each character.
 * ParseMarkup keeps a stack of open tags, and ReadOpenTag derives each new entry from the style on
 * top. When the tags do not pair up, the partial result is dropped and WithoutMarkup decodes the
 * whole text again.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

constexpr float kLargestSize = 1000;
constexpr std::string_view kTagNames[] = {"color", "size", "b", "i"};
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080}, {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors)
        if (name == value) return Color::Hex(rgb);
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // A number with anything after it is refused, as "12px" is. The negated test also refuses NaN,
    // and an empty or overflowing value leaves the size at 0, which fails too.
    if (end != value.data() + value.size() || !(size > 0 && size <= kLargestSize)) return std::nullopt;
    return size;
}

// Holds the complete style inside the tag, outer tags included, so closing it only takes popping
// the entry.
struct OpenTag {
    std::string_view name;
    CharacterStyle style;
};

/// `body` is what stands between the angle brackets.
std::optional<OpenTag> ReadOpenTag(std::string_view body, CharacterStyle style) {
    if (body == "b" || body == "i") return OpenTag{body, style};
    const size_t equals = body.find('=');
    if (equals == body.npos) return std::nullopt;
    const std::string_view name = body.substr(0, equals);
    std::string_view value = body.substr(equals + 1);
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    // A value that cannot be read empties the field, but only in this function's copy of the
    // style.
    if (name == "color" && (style.color = ParseColor(value))) return OpenTag{name, style};
    if (name == "size" && (style.size = ParseSize(value))) return OpenTag{name, style};
    return std::nullopt;
}

}  // namespace

StyledText WithoutMarkup(std::string_view text) {
    StyledText result{Utf8::Decode(text)};
    result.styles.resize(result.characters.size());
    return result;
}

StyledText ParseMarkup(std::string_view text) {
    StyledText result;
    // The bottom entry is plain text. Its empty name equals no closing tag, so a stray "</b>"
    // fails the comparison below and this entry is never popped.
    std::vector<OpenTag> open(1);
    for (size_t position = 0; position < text.size();) {
        const size_t end = text[position] == '<' ? text.find('>', position) : text.npos;
        const std::string_view body = end == text.npos ? "" : text.substr(position + 1, end - position - 1);
        if (body.starts_with('/') && std::ranges::count(kTagNames, body.substr(1))) {
            if (open.back().name != body.substr(1)) return WithoutMarkup(text);
            open.pop_back();
            position = end + 1;
        } else if (const std::optional<OpenTag> tag = ReadOpenTag(body, open.back().style)) {
            open.push_back(*tag);
            position = end + 1;
        } else {
            // Also takes a '<' that begins no known tag: only that one character is used up, and
            // reading goes on right behind it.
            result.characters += Utf8::Next(text, position);
            result.styles.push_back(open.back().style);
        }
    }
    return open.size() == 1 ? result : WithoutMarkup(text);
}

}  // namespace orvandel
