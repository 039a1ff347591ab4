#include "widgets/ChangeTextTool.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/ui/Text.h"

namespace orvandel {

ChangeTextTool::ChangeTextTool(Text& text) {
    text.onLocalized.Subscribe(*this, [&text] { Apply(text); });
}

void ChangeTextTool::Apply(Text& text) {
    if (App::CurrentLanguage() == Language::Japanese && text.font.starts_with('J')) Shrink(text);
}

void ChangeTextTool::Shrink(Text& text) {
    if (!text.Style().richText || text.GetText().find("size=") != std::string::npos) return;
    text.SetText(fmt::format("<size={}>{}</size>", static_cast<float>(text.Style().size * 0.9), text.GetText()));
}

}  // namespace orvandel
