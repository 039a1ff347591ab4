#pragma once

#include <optional>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

namespace orvandel {

/// A text in its rectangle. Places are in canvas units from the rectangle's bottom left.
struct TextLayout {
    struct Placed {
        Face face;
        uint32_t id;
        Vec2 pen;
        float size;
        std::optional<Color> color;
    };

    std::vector<Placed> glyphs;
    /// Before each character, and after the last.
    std::vector<Vec2> carets;
    /// Around everything that is drawn.
    Rect bounds;
    float scale = 1;
};

/// A text turned into glyphs, which can be broken into lines of any width without shaping it again.
class ShapedText {
public:
    ShapedText(const StyledText& text, const TextStyle& style, bool preferChinese);

    /// The size that it needs, outline included, in a rectangle of that width.
    Vec2 Measure(float width) const;
    TextLayout Arrange(Vec2 room) const;

private:
    struct Item {
        Glyph glyph;
        float size;
        std::optional<Color> color;
        bool isSpace, endsLine, mayStartLine;

        float Width() const { return endsLine ? 0 : glyph.advance * size; }
    };
    /// The items from `begin` up to `end`, and the size of the largest.
    struct Line {
        size_t begin, end;
        float width, size;
    };

    std::vector<Line> BreakLines(float width) const;
    std::vector<Line> BreakEvenly(float width) const;
    Line MakeLine(size_t begin, size_t end, bool wrapped) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    float WidestWord() const;
    bool Fits(Vec2 room) const;
    float FitScale(Vec2 room) const;

    TextStyle style;
    std::vector<Item> items;
    size_t characterCount;
};

}  // namespace orvandel
