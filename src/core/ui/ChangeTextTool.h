#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Text;

/// Japanese looks larger than Latin of the same size. Beside a text, this draws it at nine tenths whenever it is shown
/// or translated.
class ChangeTextTool final : public Component {
public:
    /// Shrinks the text when both the language and its font are Japanese.
    static void Apply(Text& text);
    /// Wraps it in size markup, unless it has some already or reads none.
    static void Shrink(Text& text);

private:
    void OnShow() override;
};

}  // namespace orvandel
