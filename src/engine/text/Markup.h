#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace orvandel {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    std::optional<float> size;
};

/// The characters that the player reads, each with its style.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

StyledText WithoutMarkup(std::string_view text);
/// Reads <color=#RRGGBB[AA]|name> and <size=N>, and drops <b> and <i>. Anything else between angle brackets is
/// text; a text whose tags do not pair up comes back as it stands.
StyledText ParseMarkup(std::string_view text);

}  // namespace orvandel
