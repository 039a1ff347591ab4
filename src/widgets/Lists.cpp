#include "widgets/Lists.h"

#include "widgets/Effects.h"

namespace orvandel {

Widget ScrollList(float spacing) {
    Widget list = Widget("List").Clipped();
    auto& view = list.GetNode().Add<ScrollView>();
    return std::move(list)
        .Holding(Column(spacing)
                     .Named("Content")
                     .Pin(Edge::kTop)
                     .SpanWidth()
                     .Aligned(Edge::kTop)
                     .Padded({0, spacing, 0, spacing})
                     .Into(view.content))
        .SlotAt("Content");
}

Widget ListRow(float height, bool own) {
    return Plate(own ? "kit/row_own" : "kit/row", 0, height).Named("Row").SpanWidth();
}

Widget LoadingNote(Ink ink) {
    return Column(28, Spinning(Icon("glyph/spinner", 120).Tinted(ink.fill), -300),
                  Label("Loading...", Theme::kBodyText, ink))
        .Named("Loading");
}

Widget EmptyNote(std::string term, Ink ink, std::string sprite) {
    return Column(28, Icon(std::move(sprite), 240), Paragraph(std::move(term), 720, Theme::kBodyText, ink))
        .Named("Note");
}

Widget FailedNote(std::string term, Callback<> onRetry, Ink ink) {
    Widget note = EmptyNote(std::move(term), ink, "icon/no_network");
    if (onRetry) note.Add(PushButton("Retry", Tone::Go, std::move(onRetry), 54).Size(380, 140));
    return note;
}

Widget TextBox(std::string placeholderTerm, float width, int characterLimit, float height) {
    const bool tall = height > 150;
    const Vec2 corner = tall ? Edge::kTopLeft : Edge::kLeft;
    const Insets margins{28, tall ? 24.0f : 6, 28, tall ? 20.0f : 2};

    Widget box = Plate("kit/field", width, height).Named("Input");
    auto& field = box.GetNode().Add<InputField>();
    field.characterLimit = characterLimit;
    box.Add(Layer(Label(std::move(placeholderTerm), 42, Theme::kFaintOnPaper)
                      .Named("Placeholder")
                      .Fill()
                      .Aligned(corner)
                      .Into(field.placeholder),
                  PlayerText(0, 42).Fill().Aligned(corner).Into(field.label))
                .Fill(margins)
                .Clipped());

    TextStyle style = field.label->Style();
    style.wrap = style.bestFit = tall;
    field.label->SetStyle(style);
    return box;
}

}  // namespace orvandel
