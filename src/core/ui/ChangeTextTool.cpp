/*
 * Shrinks a Japanese text by writing a size tag into its content. OnShow does so once and
 * subscribes to do it again after each translation, which brings new content without the tag.
 */
#include "core/ui/ChangeTextTool.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace orvandel {

void ChangeTextTool::Apply(Text& text) {
    if (App::CurrentLanguage() == Language::Japanese && text.font.starts_with('J')) Shrink(text);
}

void ChangeTextTool::Shrink(Text& text) {
    // A tag from an earlier call stops the next one, so size 40 becomes 36 once and not 32.4
    // later.
    if (!text.Style().richText || text.GetText().find("size=") != std::string::npos) return;
    text.SetText(fmt::format("<size={}>{}</size>", static_cast<float>(text.Style().size * 0.9), text.GetText()));
}

void ChangeTextTool::OnShow() {
    Text* text = GetNode().Get<Text>();
    if (!text) return Log::Error("错误，获取不到text," + GetNode().name);
    // Without this, each showing would add another subscription.
    text->onLocalized.Unsubscribe(*this);
    text->onLocalized.Subscribe(*this, [text] { Apply(*text); });
    Apply(*text);
}

}  // namespace orvandel
