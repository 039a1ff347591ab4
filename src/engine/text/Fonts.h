#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Bitmap.h"

namespace orvandel {

/// `Main` has the Latin and Japanese characters.
enum class Face : uint8_t { Main, Chinese, Emoji };

/// Lengths are in ems.
struct Glyph {
    Face face = Face::Main;
    /// 0 when no font has the character.
    uint32_t id = 0;
    /// The index of the first character that it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// One picture of a glyph. Lengths are in pixels.
struct GlyphShape {
    Face face = Face::Main;
    uint32_t id = 0;
    /// Of the em.
    float size = 0;
    /// How far the pen stands to the right of a whole pixel.
    float shift = 0;
    /// The shape is grown by `outline` all round, and smeared downward by `drop`.
    float outline = 0;
    int drop = 0;

    bool operator==(const GlyphShape&) const = default;
};

struct GlyphPicture {
    /// White, but for an emoji; empty for a space.
    Bitmap bitmap;
    /// From the pen to the bottom left corner.
    Vec2 offset{0};
};

/// The game's three fonts, opened once for the process. Everything here throws `FatalError` when one is missing.
namespace Fonts {

/// The height of the middle of a capital, and of a Han character, above the baseline, in ems.
inline constexpr float kMiddle = 0.365f;

void Load();
bool Has(char32_t character);
/// Whether a character is Chinese or Japanese, punctuation included.
bool IsWide(char32_t character);
/// Each character comes from the first font that has it. Han characters share one font, so that a line has one weight:
/// the Chinese one when it is preferred or needed, unless the text has kana.
std::vector<Glyph> Shape(std::u32string_view text, bool preferChinese = false);
GlyphPicture Rasterise(const GlyphShape& shape);
/// At the font's own resolution, in the middle of a square.
Bitmap EmojiPicture(uint32_t id);

}  // namespace Fonts
}  // namespace orvandel
