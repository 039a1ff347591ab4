#include "widgets/Basics.h"

#include "engine/ui/Image.h"
#include "widgets/ChangeTextTool.h"

namespace orvandel {
namespace {

constexpr float kOutlineShare = 0.085f;
constexpr float kShadowShare = 0.06f;

Widget ImageWidget(std::string sprite, Image::Fit fit) {
    Widget widget("Image");
    widget.GetNode().Add<Image>(std::move(sprite)).fit = fit;
    return widget;
}

Widget TextWidget(Ink ink, TextStyle style) {
    if (ink.outline.a > 0) {
        style.outlineWidth = style.size * kOutlineShare;
        style.shadowDrop = style.size * kShadowShare;
    }
    Widget widget("Text");
    Text& text = widget.GetNode().Add<Text>();
    text.color = ink.fill;
    text.outlineColor = ink.outline;
    text.SetStyle(style);
    return widget;
}

Widget Translated(Widget widget, std::string term) {
    Text& text = *widget.GetNode().Get<Text>();
    widget.GetNode().Add<ChangeTextTool>(text);
    if (!term.empty()) text.SetTerm(std::move(term));
    return widget;
}

}  // namespace

Widget Arranged(LayoutGroup::Kind kind, float spacing, int columns) {
    Widget widget("Layout");
    auto& group = widget.GetNode().Add<LayoutGroup>(kind, spacing);
    group.columns = columns;
    group.fitWidth = group.fitHeight = true;
    return widget;
}

Widget Gap(float length) { return Widget("Gap").Size(length, length); }

Widget Picture(std::string sprite) {
    Widget widget = ImageWidget(std::move(sprite), Image::Fit::Contain);
    widget.GetNode().Get<Image>()->SetNativeSize();
    return widget;
}

Widget Icon(std::string sprite, float size) {
    return ImageWidget(std::move(sprite), Image::Fit::Contain).Named("Icon").Size(size, size);
}

Widget Background(std::string sprite) {
    return ImageWidget(std::move(sprite), Image::Fit::Stretch).Named("Background").Fill();
}

Widget Plate(std::string sprite, float width, float height) {
    return ImageWidget(std::move(sprite), Image::Fit::Stretch).Size(width, height);
}

Widget Scenery(std::string sprite) { return ImageWidget(std::move(sprite), Image::Fit::Cover).Fill(); }

Widget Wash(Color color) { return Background({}).Tinted(color); }

Widget Label(std::string term, float size, Ink ink) {
    return Translated(TextWidget(ink, {.size = size}), std::move(term));
}

Widget Figure(std::string text, float size, Ink ink) {
    Widget widget = TextWidget(ink, {.size = size});
    widget.GetNode().Get<Text>()->SetText(std::move(text));
    return widget;
}

Widget PlayerText(float width, float size, Ink ink) {
    return TextWidget(ink, {.size = size, .richText = false}).Width(width);
}

Widget Paragraph(std::string term, float width, float size, Ink ink) {
    return Translated(TextWidget(ink, {.size = size, .wrap = true}).Width(width), std::move(term));
}

Widget IconFigure(std::string sprite, std::string text, float size, Ink ink) {
    return Row(size * 0.2f, Icon(std::move(sprite), size * 1.3f), Figure(std::move(text), size, ink));
}

}  // namespace orvandel
