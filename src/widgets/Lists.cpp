#include "widgets/Lists.h"

#include <fmt/format.h>

#include "engine/text/Utf8.h"
#include "widgets/Effects.h"

namespace orvandel {
namespace {

/// A limit that the player cannot see reads as a text cut short for no reason.
class CharacterCount final : public Component {
public:
    Ref<InputField> field;
    Ref<Text> count;

private:
    void OnCreate() override {
        field->onValueChanged.Subscribe(*this, [this](const std::string&) { Show(); });
        Show();
    }
    void Show() { count->SetText(fmt::format("{}/{}", Utf8::Length(field->GetText()), field->characterLimit)); }
};

constexpr float kCountHeight = 44;

/// `reserved` is kept free below the text.
Widget FieldBox(std::string placeholderTerm, float width, int characterLimit, float height, float reserved) {
    const bool tall = height > 150;
    const Vec2 corner = tall ? Edge::kTopLeft : Edge::kLeft;
    const Insets margins{28, tall ? 24.0f : 6, 28, (tall ? 20.0f : 2) + reserved};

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

}  // namespace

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
    return FieldBox(std::move(placeholderTerm), width, characterLimit, height, 0);
}

Widget CountedTextBox(std::string placeholderTerm, float width, int characterLimit, float height) {
    Widget box = FieldBox(std::move(placeholderTerm), width, characterLimit, height + kCountHeight, kCountHeight);
    auto& counter = box.GetNode().Add<CharacterCount>();
    counter.field = *box.GetNode().Get<InputField>();
    box.Add(Label({}, 34, Theme::kFaintOnPaper)
                .Size(200, kCountHeight)
                .Pin(Edge::kBottomRight, -28, 10)
                .Into(counter.count));
    return box;
}

}  // namespace orvandel
