#include "widgets/Buttons.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace orvandel {
namespace {

constexpr float kPressedScale = 0.93f;
/// How far the lip and the shadow lift the middle of a button's face above the middle of its sprite.
constexpr float kLift = 9;

void ShowState(Node& face, Button::State state) {
    face.Get<CanvasGroup>()->grey = state == Button::State::Off;
    const bool pressed = state == Button::State::Pressed;
    Tween::KillAll(face);
    Tween::Scale(face, pressed ? kPressedScale : 1, pressed ? 0.06f : 0.2f)
        .Eased(pressed ? Ease::OutQuad : Ease::OutBack)
        .InRealTime();
}

Widget ShapedButton(std::string_view shape, Tone tone, Callback<> onClick) {
    Widget button = Tappable(std::move(onClick));
    button.Part("Face").Add<Image>(Theme::Sprite(shape, tone));
    return button;
}

Widget GlyphButton(std::string_view shape, std::string sprite, Tone tone, Callback<> onClick, float size) {
    const float share = sprite.starts_with("glyph/") ? 0.56f : 0.72f;
    return ShapedButton(shape, tone, std::move(onClick))
        .Size(size, size * 1.065f)
        .Holding(Icon(std::move(sprite), size * share).At(0, size * 0.055f));
}

}  // namespace

Widget Tappable(Callback<> onClick) {
    Widget widget = Widget(onClick.Name().empty() ? "Button" : std::string(onClick.Name()))
                        .Holding(Layer().Named("Face").Faded(1))
                        .SlotAt("Face");
    Node& face = widget.Part("Face");
    Button& button = widget.GetNode().Add<Button>();
    button.onClick.Subscribe(std::move(onClick));
    button.onStateChanged.Subscribe(face, [&face](Button::State state) { ShowState(face, state); });
    return widget;
}

Widget PushButton(std::string term, Tone tone, Callback<> onClick, float textSize) {
    return PushButton(Label(std::move(term), textSize, Theme::InkOn(tone)).Fill({26, 0, 26, 0}), tone,
                      std::move(onClick));
}

Widget PushButton(Widget content, Tone tone, Callback<> onClick) {
    Node& node = content.GetNode();
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, kLift));
    return ShapedButton("button", tone, std::move(onClick)).Size(560, 170).Holding(std::move(content));
}

Widget IconPushButton(std::string sprite, std::string term, Tone tone, Callback<> onClick) {
    return PushButton(Layer(Icon(std::move(sprite), 88).Pin(Edge::kLeft, 34),
                            Label(std::move(term), Theme::kButtonText, Theme::InkOn(tone)).Fill({130, 0, 40, 0})),
                      tone, std::move(onClick));
}

Widget IconButton(std::string sprite, Tone tone, Callback<> onClick, float size) {
    return GlyphButton("square", std::move(sprite), tone, std::move(onClick), size);
}

Widget RoundButton(std::string sprite, Tone tone, Callback<> onClick, float size) {
    return GlyphButton("round", std::move(sprite), tone, std::move(onClick), size);
}

Widget CloseButton(Callback<> onClick) {
    return AnsweringEscape(RoundButton("glyph/close", Tone::Alert, std::move(onClick), 112));
}

Widget AnsweringEscape(Widget button) {
    button.GetNode().Get<Button>()->answersEscape = true;
    return button;
}

Widget TextButton(std::string term, Callback<> onClick, Ink ink) {
    return Tappable(std::move(onClick)).Size(520, 100).Holding(Label(std::move(term), 50, ink).Fill());
}

}  // namespace orvandel
