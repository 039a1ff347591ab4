/*
 * Turns text into placed glyphs and glyphs into pictures. `Shape` cuts the text into runs that
 * share a font and has HarfBuzz place each run's glyphs, measured in ems, so the result serves any
 * size. `Rasterise` then draws one glyph at a pixel size with FreeType, from its outline or from
 * an emoji's bitmap. A glyph id means something only together with its face. Loading a glyph
 * overwrites the face's one glyph slot, so two threads must not rasterise at once.
 */
#include "engine/text/Fonts.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/Assets.h"
#include "engine/text/OutlineRaster.h"

namespace orvandel::Fonts {
namespace {

/// In ems: an emoji's square, and what makes the Chinese font's strokes about as heavy as the main font's.
constexpr float kEmojiSide = 1.2f;
constexpr Vec2 kChineseEmbolden{0.056f, 0.032f};

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// One file opened twice, by FreeType for drawing and by HarfBuzz for shaping, so that glyph ids
// from one are valid in the other. `shaper` holds its own references to the tables and the blob,
// which the constructor lets go.
struct Font {
    Font(FT_Library library, const char* path, std::string_view package) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, path, 0, &opened))
            throw FatalError(fmt::format("The font {} cannot be read. It comes with the package {}.", path, package));
        face.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
        unitsPerEm = hb_face_get_upem(tables.get());
        // Bitmap glyphs come in fixed sizes, and one must be selected before any can be loaded.
        if (FT_HAS_COLOR(opened)) FT_Select_Size(opened, 0);
    }
    bool Has(char32_t character) const { return FT_Get_Char_Index(face.get(), character) != 0; }

    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 0;
};

struct Library {
    static FT_Library Start() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw FatalError("The font engine cannot start.");
        return library;
    }

    // Declared before the fonts so that it is destroyed after them: a face must be closed while
    // its library lives.
    Owned<FT_LibraryRec_, FT_Done_FreeType> engine{Start()};
    // `Get` indexes this by the number of a `Face`, so the order must match.
    std::array<Font, 3> fonts{
        Font(engine.get(), "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", "fonts-mplus"),
        Font(engine.get(), "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"),
        Font(engine.get(), "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji")};
};

// Opened once, at the first call; if a font is missing, the exception leaves nothing behind and
// the next call tries again.
const Library& Loaded() {
    static const Library library;
    return library;
}

const Font& Get(Face face) { return Loaded().fonts[static_cast<int>(face)]; }

bool IsKana(char32_t c) { return c >= 0x3041 && c <= 0x30FA; }
bool AsksForEmoji(char32_t c) { return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF); }
bool JoinsPrevious(char32_t c) { return AsksForEmoji(c) || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F); }

// `rest` must not be empty. A following emoji mark wins even over a character the main font has,
// as in "1" before U+FE0F. A character that no font has goes to the main font, which draws its
// missing glyph.
Face ChooseFace(std::u32string_view rest, bool chineseHan) {
    const char32_t c = rest[0];
    if (rest.size() > 1 && AsksForEmoji(rest[1]) && Get(Face::Emoji).Has(c)) return Face::Emoji;
    if (chineseHan && IsWide(c) && Get(Face::Chinese).Has(c)) return Face::Chinese;
    for (Face face : {Face::Main, Face::Emoji, Face::Chinese})
        if (Get(face).Has(c)) return face;
    return Face::Main;
}

void ShapeRun(std::u32string_view text, size_t begin, size_t end, Face face, std::vector<Glyph>& glyphs) {
    const Font& font = Get(face);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text, so clusters count from its start and not from the run's.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer.get());
    // Letters stay apart, so that a caret can stand between any two.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // Emoji keep their ligatures, through which a joined sequence can become one picture.
    hb_shape(font.shaper.get(), buffer.get(), &noLigatures, face == Face::Emoji ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
        float advance = places[i].x_advance / font.unitsPerEm;
        if (advance > 0 && face == Face::Emoji) advance = kEmojiSide;
        if (advance > 0 && face == Face::Chinese) advance += kChineseEmbolden.x / 2;
        glyphs.push_back({face, infos[i].codepoint, static_cast<int>(infos[i].cluster), advance,
                          Vec2(places[i].x_offset, places[i].y_offset) / font.unitsPerEm});
    }
}

}  // namespace

void Load() { Loaded(); }

bool Has(char32_t character) {
    return std::ranges::any_of(Loaded().fonts, [&](const Font& font) { return font.Has(character); });
}

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<Glyph> Shape(std::u32string_view text, bool preferChinese) {
    const auto onlyChinese = [](char32_t c) { return IsWide(c) && !Get(Face::Main).Has(c); };
    // Decided once for the whole text, so that its Han characters share one font: a single one
    // that the main font lacks moves all that the Chinese font has. Any kana rules this out.
    const bool chineseHan =
        std::ranges::none_of(text, IsKana) && (preferChinese || std::ranges::any_of(text, onlyChinese));
    std::vector<Glyph> glyphs;
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Face face = ChooseFace(text.substr(begin), chineseHan);
        // Takes at least one character, so the loop always advances. Marks stay with what they
        // follow, and in an emoji run so does the character after a joiner U+200D.
        do {
            ++end;
        } while (end < text.size() && (JoinsPrevious(text[end]) || (face == Face::Emoji && text[end - 1] == 0x200D) ||
                                       ChooseFace(text.substr(end), chineseHan) == face));
        ShapeRun(text, begin, end, face, glyphs);
    }
    return glyphs;
}

GlyphPicture Rasterise(const GlyphShape& shape) {
    if (shape.face == Face::Emoji) {
        const int side = std::max(RoundToInt(shape.size * kEmojiSide), 1);
        return {EmojiPicture(shape.id).Resized(glm::ivec2(side)), {0, std::round(shape.size * kMiddle - side / 2.0f)}};
    }
    const Font& font = Get(shape.face);
    if (FT_Load_Glyph(font.face.get(), shape.id, FT_LOAD_NO_SCALE)) return {};
    FT_Outline& outline = font.face->glyph->outline;
    if (shape.face == Face::Chinese) {
        const glm::ivec2 extra = kChineseEmbolden * font.unitsPerEm;
        FT_Outline_EmboldenXY(&outline, extra.x, extra.y);
        // The outline has grown rightwards by `extra.x`, and `ShapeRun` widened the advance by
        // half of that. A quarter to the left splits the rest evenly: 0.014 em on either side.
        FT_Outline_Translate(&outline, -extra.x / 4, 0);
    }
    // From font units to 1/64 pixels, as 16.16 fixed point: size 32 at 1024 units per em gives
    // 2.0, or 0x20000. Emboldening comes before this because it is in font units, the shift after
    // it because it is in pixels.
    const FT_Fixed scale = shape.size * 64 / font.unitsPerEm * 0x10000;
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Translate(&outline, shape.shift * 64, 0);
    return RasteriseOutline(*Loaded().engine, outline, shape.outline, shape.drop);
}

Bitmap EmojiPicture(uint32_t id) {
    const FT_Face face = Get(Face::Emoji).face.get();
    // Refers to the slot that the load below fills, so it is read only once that has succeeded.
    const FT_Bitmap& source = face->glyph->bitmap;
    if (FT_Load_Glyph(face, id, FT_LOAD_COLOR) || source.pixel_mode != FT_PIXEL_MODE_BGRA) return Bitmap({1, 1});
    const glm::ivec2 size(source.width, source.rows);
    // A picture of 136 by 128 is centred in a square of 136, with 4 empty rows above and below.
    Bitmap square(glm::ivec2(std::max({size.x, size.y, 1})));
    const glm::ivec2 corner = (square.size - size) / 2;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* bgra = source.buffer + y * source.pitch + x * 4;
            square.At(corner.x + x, corner.y + y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    return square;
}

}  // namespace orvandel::Fonts
