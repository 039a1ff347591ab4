#include "widgets/Panels.h"

#include "engine/ui/Image.h"

namespace orvandel {

Widget EmptyDialog(DialogLook look) {
    Widget dialog = Column(look.spacing)
                        .Named("Dialog")
                        .Width(look.width)
                        .Padded({80, 160, 80, 96})
                        .Over(Background("kit/paper").Fill({32, 96, 32, 62}))
                        .Over(Background(Theme::Sprite("frame", look.frame)).Named("Frame").Blocking())
                        .Wearing(Plate(Theme::Sprite("button", look.titlePlate), look.width * 0.68f, 170)
                                     .Named("TitlePlate")
                                     .CenterOn(Edge::kTop, 0, -8)
                                     .Holding(Label(look.title, Theme::kTitleText, Theme::InkOn(look.titlePlate))
                                                  .Named("Title")
                                                  .Fill({36, 0, 36, 18})));
    if (!look.onClose && !look.closable) return dialog;
    const std::string name(look.onClose.Name().empty() ? "Close" : look.onClose.Name());
    return std::move(dialog).Wearing(CornerCloseButton(look.onClose).Named(name));
}

Widget CornerCloseButton(Callback<> onClick) {
    return CloseButton(std::move(onClick)).CenterOn(Edge::kTopRight, -36, -36);
}

Widget Well(float height, float width) { return Plate("kit/well", width, height).Named("Well"); }

Widget Card(Tone tone, float width, float height) {
    return Plate(Theme::Sprite("card", tone), width, height).Named("Card");
}

Widget Pill(float width, float height) {
    return Plate("kit/pill", width, height).Named("Pill").Tinted(Theme::kNavy.WithAlpha(0.9f));
}

Widget Ribbon(std::string term) {
    return Picture("art/ribbon")
        .Holding(
            Label(std::move(term), Theme::kTitleText, Theme::InkOn(Tone::Gold)).Named("Title").Width(620).At(0, 18));
}

Widget PageHeader(std::string term, float height) {
    // Enough to lie behind a coin bar and a notch above it.
    constexpr float kReachUp = 400;
    return Group(Background("kit/header").Fill({0, -kReachUp, 0, 0}).Blocking(),
                 Label(std::move(term), Theme::kTitleText, Theme::kOnDark).Named("Title").Width(700).At(0, 10))
        .Named("Header")
        .Pin(Edge::kTop)
        .SpanWidth()
        .Height(height);
}

Widget ProgressBar(Tone tone, float width, float height) {
    Widget fill = Background(Theme::Sprite("bar", tone)).Named("Fill").Fill(height * 0.1f);
    fill.GetNode().Get<Image>()->fillAmount = 0;
    return Pill(width, height)
        .Named("ProgressBar")
        .Holding(std::move(fill), Figure({}, std::max(height * 0.6f, Theme::kSmallText)).Width(width - height));
}

Widget Badge(std::string text) {
    return Plate("kit/dot", 66, 66)
        .Named("Badge")
        .CenterOn(Edge::kTopRight, -12, -12)
        .Holding(Figure(std::move(text), Theme::kSmallText, {kWhite}).Width(52));
}

Widget RewardIcon(std::string sprite, std::string amount, float size) {
    return Group(Icon(std::move(sprite), size).Pin(Edge::kTop),
                 Figure(std::move(amount), std::max(size * 0.34f, Theme::kSmallText))
                     .CenterOn(Edge::kBottom, 0, size * 0.17f))
        .Named("Reward")
        .Size(size * 1.1f, size * 1.25f);
}

Widget TimerPill(float width) {
    return Pill(width, 72).Holding(Icon("icon/clock", 88).CenterOn(Edge::kLeft, 24, 2),
                                   Figure({}, 42).Fill({76, 0, 22, 0}));
}

}  // namespace orvandel
