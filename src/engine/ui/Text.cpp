/*
 * Holds a string and a style and brings them to the screen in three stages: shaping, arranging in
 * the node's rectangle, painting. The first two run when their result is asked for. Show and
 * SetStyle drop the shaped text, Shaped rebuilds it and drops the layout, and Arranged also lays
 * out again when the node's size differs. A term supplies the string by translation, again at each
 * language change, until SetText clears it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ShapedText.h"

namespace orvandel {
namespace {

/// In pixels. Small glyphs are drawn at thirds of a pixel, or their spacing would be uneven; huge ones are stretched.
constexpr float kLargestShiftedSize = 40, kLargestRasterSize = 320;

PerRun<int> shapedCount;

StyledText Read(std::string_view text, const TextStyle& style) {
    return style.richText ? ParseMarkup(text) : WithoutMarkup(text);
}

float RoundTo(float value, float step) { return std::round(value / step) * step; }

/// Draws the glyphs of one text, on whole pixels when it is upright and keeps its size.
class GlyphBrush {
public:
    GlyphBrush(Painter& painter, const Mat4& transform, float rasterScale, bool steady)
        : painter(painter), transform(transform), pixelsPerUnit(rasterScale * Screen::Scale()) {
        // Where a unit to the right and a unit up end up. Unless both are unrotated and as long as
        // the raster scale, a picture's pixels would not match the screen's.
        const Vec2 right = transform[0], up = transform[1];
        snaps = steady && glm::distance(right, Vec2(rasterScale, 0)) + glm::distance(up, Vec2(0, rasterScale)) < 1e-3f;
    }

    void Draw(const TextLayout::Placed& glyph, Color color, float outline = 0, float drop = 0) const {
        // A glyph of size 200 at 2 pixels a unit would need 400 pixels, so it is rasterised at 1.6
        // and stretched.
        const float density = std::min(pixelsPerUnit, kLargestRasterSize / glyph.size);
        // Rounded measures let nearly equal sizes ask for the same picture. A drop of 2.2 pixels
        // becomes 2, one of 2.4 becomes 3.
        GlyphShape shape{.face = glyph.face,
                         .id = glyph.id,
                         .size = std::max(RoundTo(glyph.size * density, 0.5f), 0.5f),
                         .outline = RoundTo(std::min(outline, glyph.size) * density, 0.25f),
                         .drop = static_cast<int>(std::ceil(std::clamp(drop, 0.0f, glyph.size) * density - 0.3f))};
        if (!snaps || density != pixelsPerUnit) {
            const Sprite sprite = painter.GetGlyph(shape);
            const Vec2 corner = glyph.pen + sprite.offset / density;
            return painter.DrawRect(sprite, transform, {corner, corner + sprite.size / density}, color);
        }
        // At x = 10.4 with thirds, steps is 31, the pen stands at 10 and the shift is 1/3.
        // Rounding down keeps the shift from being negative left of the screen's edge too.
        const Vec2 exact = Screen::ToPixels(transform * Vec4(glyph.pen, 0, 1));
        const float shifts = shape.size <= kLargestShiftedSize && glyph.face != Face::Emoji ? 3 : 1;
        const float steps = std::round(exact.x * shifts);
        const Vec2 pen(std::floor(steps / shifts), std::round(exact.y));
        shape.shift = (steps - pen.x * shifts) / shifts;
        const Sprite sprite = painter.GetGlyph(shape);
        const Vec2 corner = pen + sprite.offset;
        // The corners are already in the world space that canvases share, hence the identity
        // matrix.
        painter.DrawRect(sprite, Mat4(1), {Screen::ToCanvas(corner), Screen::ToCanvas(corner + sprite.size)}, color);
    }

private:
    Painter& painter;
    Mat4 transform;
    float pixelsPerUnit;
    bool snaps;
};

}  // namespace

struct Text::Cache {
    std::optional<ShapedText> shaped;
    bool prefersChinese = false;
    std::optional<TextLayout> layout;
    // The node's size for which the layout was made.
    Vec2 room{0};
};

Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

const std::string& Text::GetText() const { return text; }
std::string Text::PlainText() const { return Utf8::Encode(Read(text, style).characters); }

void Text::SetText(std::string value) {
    // The subscription to the language stays, but does nothing while the term is empty.
    term.clear();
    Show(std::move(value));
}

void Text::SetTerm(std::string newTerm, std::vector<std::string> arguments) {
    term = std::move(newTerm);
    termArguments = std::move(arguments);
    // Subscribes once, however many terms follow, since the handler reads the current one.
    if (!std::exchange(followsLanguage, true))
        App::LanguageChanged().Subscribe(*this, [this] {
            if (!term.empty()) Localize();
        });
    Localize();
}

void Text::Localize() {
    Show(FillSlots(App::Translate(term), termArguments));
    // A listener may dress up the translation, which does not stop the text from following the language.
    std::string kept = term;
    // A listener that calls SetText clears the term, so the copy is put back afterwards.
    onLocalized.Raise();
    term = std::move(kept);
}

void Text::Show(std::string value) {
    if (value == text) return;
    text = std::move(value);
    cache->shaped.reset();
    GetNode().InvalidateLayout();
}

void Text::SetStyle(const TextStyle& value) {
    // The exchange returns the old style, so an equal one costs neither shaping nor layout.
    if (std::exchange(style, value) == value) return;
    cache->shaped.reset();
    GetNode().InvalidateLayout();
}

const ShapedText& Text::Shaped() const {
    // Compared at each call, so that a change of language also reshapes a text whose string stays
    // the same.
    const bool prefersChinese = App::CurrentLanguage() == Language::Chinese && !font.starts_with('J');
    if (!cache->shaped || cache->prefersChinese != prefersChinese) {
        cache->shaped.emplace(Read(text, style), style, prefersChinese);
        cache->prefersChinese = prefersChinese;
        cache->layout.reset();
        ++*shapedCount;
    }
    return *cache->shaped;
}

const TextLayout& Text::Arranged() const {
    // Must come before the check below, because it may drop the layout.
    const ShapedText& shaped = Shaped();
    const Vec2 room = GetNode().Size();
    if (!cache->layout || cache->room != room) {
        cache->layout = shaped.Arrange(room);
        cache->room = room;
    }
    return *cache->layout;
}

// Measured at full size, without best fit. At a width of 0 nothing wraps, which gives the natural
// width.
Vec2 Text::PreferredSize() const { return Shaped().Measure(GetNode().Size().x); }
float Text::FitScale() const { return Arranged().scale; }

Vec2 Text::CaretPosition(int characterIndex) const {
    const std::vector<Vec2>& carets = Arranged().carets;
    // There is a caret even for an empty text, so the clamp has a valid range; an index outside it
    // gives the first or the last.
    return GetNode().LocalRect().min + carets[std::clamp<int>(characterIndex, 0, carets.size() - 1)];
}

void Text::Paint(Painter& painter) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Arranged();
    Mat4 transform = GetNode().WorldMatrix();
    // Moves the origin to the rectangle's bottom left, from which the layout counts.
    transform[3] = transform * Vec4(GetNode().LocalRect().min, 0, 1);
    // Notices a change only if called in successive frames, hence before the clipping test.
    const float rasterScale = scaleWatch.Follow(transform);
    if (painter.IsClippedAway(transform, layout.bounds)) return;

    const GlyphBrush brush(painter, transform, rasterScale, !scaleWatch.IsChanging());
    if (outlineColor.a > 0 && (style.outlineWidth > 0 || style.shadowDrop > 0)) {
        // The outline fades faster than the letters, or it would show through them and turn them muddy.
        const float fade = color.a * painter.state.alpha;
        // With a colour alpha of 0.5 and a painter alpha of 1, an opaque outline is drawn at 0.5 *
        // 0.25 = 0.125.
        const Color backing = outlineColor.WithAlpha(outlineColor.a * color.a * fade * fade);
        // All outlines come before the first letter, so that none covers a neighbour. Best fit has
        // scaled the glyphs but not the style, whose widths are scaled here.
        for (const TextLayout::Placed& glyph : layout.glyphs)
            if (glyph.face != Face::Emoji)
                brush.Draw(glyph, backing, style.outlineWidth * layout.scale, style.shadowDrop * layout.scale);
    }
    for (const TextLayout::Placed& glyph : layout.glyphs) {
        const Color opacity = kWhite.WithAlpha(color.a);
        // Emoji keep their own colours and take just the opacity; a colour from the markup
        // replaces the text's colour but fades with it.
        brush.Draw(glyph, glyph.face == Face::Emoji ? opacity : glyph.color ? *glyph.color * opacity : color);
    }
}

int Text::ShapedCount() { return *shapedCount; }
bool Text::HasGlyph(char32_t character) { return Fonts::Has(character); }

}  // namespace orvandel
