#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScaleWatch.h"

namespace orvandel {

struct TextLayout;
class ShapedText;

enum class Align { Start, Center, End };

struct TextStyle {
    float size = 44;
    Align horizontal = Align::Center;
    /// `Start` is the top.
    Align vertical = Align::Center;
    /// Breaks lines at the rectangle's width: between words, and between Chinese and Japanese characters.
    bool wrap = false;
    /// Shrinks a text that would not fit its rectangle. A side of length 0 sets no limit.
    bool bestFit = true;
    /// Reads <color=…> and <size=…> tags. Off for anything that a player wrote.
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    /// How far below the text a copy in the outline's colour lies.
    float shadowDrop = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text. Each character comes from the first font that has it. It is shaped again only when it has changed.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const;
    /// Shows `value` as it stands.
    void SetText(std::string value);
    /// Shows the translation of `term`, also after a change of language. "{0}", "{1}"… are filled from `arguments`.
    void SetTerm(std::string term, std::vector<std::string> arguments = {});
    /// What the player reads: the text without markup.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    /// The size that the text needs unshrunk; a wrapping text is measured at its rectangle's width.
    Vec2 PreferredSize() const;
    /// The share of its size at which best fit draws the text: 1 when it fits as it is.
    float FitScale() const;
    /// Where the caret stands before the character at that index, in the node's space: the middle of its line.
    Vec2 CaretPosition(int characterIndex) const;
    void Paint(Painter& painter) override;

    /// How many texts were shaped in this run.
    static int ShapedCount();
    static bool HasGlyph(char32_t character);

    Color outlineColor = kClear;
    /// A name that begins with "J" prefers Japanese shapes of Han characters; any other follows the language.
    std::string font;
    /// Raised when a term was translated, at `SetTerm` and after a change of language.
    Event<> onLocalized;

private:
    struct Cache;

    void Show(std::string value);
    void Localize();
    const ShapedText& Shaped() const;
    const TextLayout& Arranged() const;

    std::string text, term;
    std::vector<std::string> termArguments;
    bool followsLanguage = false;
    TextStyle style;
    ScaleWatch scaleWatch;
    std::unique_ptr<Cache> cache;
};

}  // namespace orvandel
