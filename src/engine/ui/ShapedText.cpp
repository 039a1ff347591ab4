/*
 * Turns styled characters into glyph items once, then breaks, measures and places them as often as
 * asked. The constructor fills the items; BreakLines cuts them into index ranges, on which Extent,
 * Measure and Arrange build. Best fit does not shape again: it divides the room by a scale, breaks
 * the text at full size in that larger room, and Arrange multiplies the finished places by the
 * scale.
 */
#include "engine/ui/ShapedText.h"

#include <algorithm>

namespace orvandel {
namespace {

/// In ems. A line is centred on the middle of its capitals, and its air may stand outside the rectangle.
constexpr float kLineHeight = 1.25f, kLineAir = 0.25f;
/// Lets a text fit the size that was measured for it, whatever the rounding.
constexpr float kSlack = 0.05f;
constexpr float kSmallestScale = 0.1f;
/// Best fit shrinks a text this far to keep a word whole, and breaks longer ones.
constexpr float kSmallestScaleForAWord = 0.7f;
constexpr int kFitSteps = 8;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；！？）］｝」』】〉》”’…ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)]%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〈《“‘([";

bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000; }
bool IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }

// The order of the tests counts. A space never starts a line but allows a break after itself,
// whatever follows; a run of katakana stays whole. A hyphen allows a break before a letter, yet
// "-5" stays together.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return Fonts::IsWide(before) || Fonts::IsWide(after) || (before == '-' && after >= 'A');
}

float Share(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

}  // namespace

ShapedText::ShapedText(const StyledText& text, const TextStyle& style, bool preferChinese)
    : style(style), characterCount(text.characters.size()) {
    // Control characters are shaped as spaces, one for one, so that a glyph's character still
    // indexes the styles and the text, where the line ends are looked up.
    std::u32string printable = text.characters;
    std::ranges::replace_if(
        printable, [](char32_t c) { return c < ' '; }, ' ');
    for (const Glyph& glyph : Fonts::Shape(printable, preferChinese)) {
        const int i = glyph.character;
        // Also true for the very first glyph, which keeps printable[i - 1] from reading before the
        // text. Of several glyphs for one character, the first alone may end or start a line.
        const bool continues = items.empty() || items.back().glyph.character == i;
        items.push_back({glyph, text.styles[i].size.value_or(style.size), text.styles[i].color, IsSpace(printable[i]),
                         text.characters[i] == '\n' && (!continues || items.empty()),
                         !continues && MayBreakBetween(printable[i - 1], printable[i])});
    }
}

ShapedText::Line ShapedText::MakeLine(size_t begin, size_t end, bool wrapped) const {
    // The line keeps the full range, and the loop below moves just the local end: spaces at a wrap
    // add no width, but Arrange still gives them carets. An empty line takes the style's size, so
    // that it has a height.
    Line line{begin, end, 0, begin == end ? style.size : 0};
    while (wrapped && end > begin + 1 && items[end - 1].isSpace) --end;
    for (size_t i = begin; i < end; ++i) {
        line.width += items[i].Width();
        line.size = std::max(line.size, items[i].size);
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    const bool wraps = style.wrap && width > 0;
    const float limit = width - 2 * style.outlineWidth + kSlack;
    std::vector<Line> lines;
    size_t begin = 0, lastChance = 0;
    float used = 0;
    for (size_t i = 0; i < items.size();) {
        const Item& item = items[i];
        if (item.mayStartLine) lastChance = i;
        used += item.Width();
        // A line takes at least one item, or the loop would never advance. Spaces and items
        // without width stay on the line they follow. With a limit of 10 and "ab cd" at 3 an item,
        // c brings 12; the last chance is item 3, so the line gets items 0 to 2 and c is counted
        // again on the next.
        const bool overflows = wraps && used > limit && i > begin && !item.isSpace && item.Width() > 0;
        if (!overflows) ++i;
        if (!overflows && !item.endsLine) continue;
        if (overflows && lastChance > begin) i = lastChance;
        lines.push_back(MakeLine(begin, i, overflows));
        begin = lastChance = i;
        used = 0;
    }
    // Pushed even when empty: an empty text has one line, which Extent relies on, and a final line
    // break opens another.
    lines.push_back(MakeLine(begin, items.size(), false));
    return lines;
}

/// As many lines, at the narrowest width that allows them, so that the last one is not left with a single word.
std::vector<ShapedText::Line> ShapedText::BreakEvenly(float width) const {
    const size_t count = BreakLines(width).size();
    // Starting from the widest word keeps the search from splitting one. The width is replaced
    // only by widths that still gave the same count, so the last call cannot add a line.
    float tooNarrow = WidestWord();
    for (int step = 0; step < kFitSteps && count > 1 && tooNarrow < width; ++step) {
        const float middle = (tooNarrow + width) / 2;
        (BreakLines(middle).size() == count ? width : tooNarrow) = middle;
    }
    return BreakLines(width);
}

Vec2 ShapedText::Extent(const std::vector<Line>& lines) const {
    // Line spacing applies between lines, not below the last. Two lines of size 40 at spacing 1.2
    // need 50 + 60 = 110: the loop adds 120, and this start takes off 10.
    Vec2 extent(0, lines.back().size * kLineHeight * (1 - style.lineSpacing));
    for (const Line& line : lines) {
        // Spaces at the end of a wrapping text hang over the edge.
        const float width = style.wrap ? MakeLine(line.begin, line.end, true).width : line.width;
        extent = {std::max(extent.x, width), extent.y + line.size * kLineHeight * style.lineSpacing};
    }
    if (!items.empty()) extent.x += 2 * style.outlineWidth;
    return extent;
}

Vec2 ShapedText::Measure(float width) const { return Extent(BreakLines(width)); }

float ShapedText::WidestWord() const {
    float widest = 0, word = 0;
    for (const Item& item : items) {
        // A word is whatever lies between two chances to break, so it can be a single wide
        // character.
        if (item.mayStartLine || item.endsLine) word = 0;
        if (!item.isSpace) widest = std::max(widest, word += item.Width());
    }
    return widest + 2 * style.outlineWidth;
}

bool ShapedText::Fits(Vec2 room) const {
    // The last bit of air may stand outside: one line of size 40 needs 50, yet fits a height of
    // 40. A room of 0 or less sets no limit in that direction.
    const Vec2 needed = Measure(room.x) - Vec2(0, kLineAir * style.size) - kSlack;
    return (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y);
}

float ShapedText::FitScale(Vec2 room) const {
    if (!style.bestFit || items.empty()) return 1;
    float fitting = kSmallestScale, tooLarge = 1;
    // A widest word of 100 in a room of 80 caps the scale near 0.8. One of 200 would need 0.4, so
    // the search starts from 1 and lets the word break.
    if (const float whole = (room.x + kSlack / 2) / WidestWord(); style.wrap && whole >= kSmallestScaleForAWord)
        tooLarge = std::min(whole, 1.0f);
    if (Fits(room / tooLarge)) return tooLarge;
    // The lower end is never tested itself: a text that fits at no scale ends at the smallest and
    // hangs over.
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(room / middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

TextLayout ShapedText::Arrange(Vec2 room) const {
    TextLayout layout{.carets = std::vector(characterCount + 1, Vec2(0)), .scale = FitScale(room)};
    const float scale = layout.scale;
    // From here on everything is reckoned at full size, and multiplied by the scale where it is
    // stored.
    room /= scale;
    const std::vector<Line> lines = style.horizontal == Align::Center ? BreakEvenly(room.x) : BreakLines(room.x);
    const Vec2 extent = Extent(lines);
    const float across = Share(style.horizontal);
    // Heights count upward, so the vertical share is reversed: Start is the top. A text larger
    // than the room gives a negative corner and hangs over according to its alignment.
    const Vec2 corner = (room - extent) * Vec2(across, 1 - Share(style.vertical));
    const float reach = style.size / 2 + style.outlineWidth + style.shadowDrop;
    layout.bounds = {(corner - reach) * scale, (corner + extent + reach) * scale};

    float top = corner.y + extent.y;
    size_t nextCaret = 0;
    Vec2 caret(0);
    // Characters without a glyph of their own, such as the later letters of a ligature, get the
    // caret of the next glyph. A second glyph of the same character leaves its caret alone.
    const auto placeCaretsUpTo = [&](size_t character) {
        while (nextCaret <= character) layout.carets[nextCaret++] = caret * scale;
    };
    for (const Line& line : lines) {
        // In a room of 200 with an outline of 5, a centred line of 100 starts at 5 + (190 - 100) /
        // 2 = 50.
        caret = {style.outlineWidth + (room.x - 2 * style.outlineWidth - line.width) * across,
                 top - line.size * kLineHeight / 2};
        const float baseline = caret.y - line.size * Fonts::kMiddle;
        for (size_t i = line.begin; i < line.end; ++i) {
            const auto& [glyph, size, color, isSpace, endsLine, mayStartLine] = items[i];
            placeCaretsUpTo(glyph.character);
            const Vec2 pen = Vec2(caret.x, baseline) + glyph.offset * size;
            if (!isSpace) layout.glyphs.push_back({glyph.face, glyph.id, pen * scale, size * scale, color});
            caret.x += items[i].Width();
        }
        top -= line.size * kLineHeight * style.lineSpacing;
    }
    // The caret after the last character; behind a final line break it stands on the new, empty
    // line.
    placeCaretsUpTo(characterCount);
    return layout;
}

}  // namespace orvandel
