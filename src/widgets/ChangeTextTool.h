#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Text;

/// Japanese looks larger than Latin of the same size. Beside a text in the Japanese font, this draws each Japanese
/// translation of its term at nine tenths. Every label of the kit carries one.
class ChangeTextTool final : public Component {
public:
    explicit ChangeTextTool(Text& text);

    /// Shrinks a text that was given the Japanese font, while the language is Japanese.
    static void Apply(Text& text);
    /// Wraps it in size markup, unless it has some already or reads none.
    static void Shrink(Text& text);
};

}  // namespace orvandel
