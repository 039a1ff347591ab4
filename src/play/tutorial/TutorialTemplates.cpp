/*
 * Builds the widget trees of the tutorial overlays: a bubble with a pointing hand, a slide hint
 * and a light/dark hint. Each builder hands its nodes to fields of the screen, `HelpBubble` or
 * `CircleHelp` through `Into`, and those fields are how other code reaches the nodes after the
 * build. The notices, hands and cover begin hidden, so building the tree puts no hint on show.
 */
#include "play/screen/GamePlayUI.h"
#include "play/screen/HelpBubble.h"
#include "play/screen/LevelTemplates.h"
#include "play/session/RayCast.h"
#include "play/tutorial/CircleHelp.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using namespace LevelLayout;

constexpr Vec2 kBubbleSize(780, 210);
constexpr float kTopBubbleY = -kHeaderHeight - 190;
// Distance from `Centre` to the place where the slide hand starts, straight to its right: both sit
// at height 60.
constexpr float kSlideRadius = 230;

/// Its fingertip is its pivot.
Widget Hand(float size) { return Icon("icon/hand", size).Named("Hand").Pivot({22 / 128.0f, 1 - 18 / 128.0f}); }

Widget BubbleText(std::string term) {
    // The text box is 680 by 154 inside the 780 by 210 bubble, which leaves a margin for the
    // frame.
    return Paragraph(std::move(term), kBubbleSize.x - 100, 52).Height(kBubbleSize.y - 56).At(0, 6);
}

Widget Notice(std::string term) {
    return Plate("level/bubble", kBubbleSize.x, kBubbleSize.y).Holding(BubbleText(std::move(term)));
}

Widget BubbleAndHand(GamePlayUI& screen, Node& cover) {
    Widget tip = Group().Named("HelpTip").Size(kBubbleSize.x, kBubbleSize.y).Faded(0).Hidden().Into(screen.helpTip);
    auto& bubble = tip.GetNode().Add<HelpBubble>();
    screen.helpBubble = bubble;
    // The cover is built apart by `TutorialCover` and passed in, since it is no child of this
    // layer.
    bubble.cover = cover;
    tip.Add(Background("level/bubble")
                .Into(bubble.bgObj)
                .Holding(Picture("level/bubble_tail").CenterOn(Edge::kBottom, 250, -14).Into(bubble.sharpObj)));
    // The text starts empty here, while `Notice` fixes its words when it is built.
    tip.Add(BubbleText({}));
    // The first three widgets are empty and serve as position marks for the bubble, one near the
    // top and two above the boosters, 130 to either side of the middle.
    return Layer(Widget("Level1").CenterOn(Edge::kTop, 0, kTopBubbleY).Into(bubble.level1Tran),
                 Widget("Wind").CenterOn(Edge::kBottom, -130, kBoosterY + 380).Into(bubble.windTran),
                 Widget("Tip").CenterOn(Edge::kBottom, 130, kBoosterY + 380).Into(bubble.tipTran), std::move(tip),
                 Group(Hand(240).Into(bubble.helpHandObj)).Hidden().Into(screen.helpHead));
}

Widget SlideHelp(RayCast& rayCast) {
    Widget layer = Layer().Named("CircleHelp");
    auto& help = layer.GetNode().Add<CircleHelp>();
    help.rayCast = rayCast;
    return std::move(layer).Holding(Notice("Hold and slide to look at other objects.")
                                        .CenterOn(Edge::kTop, 0, kTopBubbleY)
                                        .Faded(1)
                                        .Hidden()
                                        .Into(help.desRoot),
                                    Widget("Centre").At(0, 60).Into(help.centerPos),
                                    Group(Hand(200)).At(kSlideRadius, 60).Faded(1).Hidden().Into(help.helpHand));
}

Widget ThemeHelp(GamePlayUI& screen) {
    Widget button = IconButton("icon/moon", Tone::Bonus, Bind<&GamePlayUI::PressLight>(screen), 108)
                        .Over(Sunburst(330))
                        .Wearing(Bobbing(Hand(170).At(-30, -50).Turned(-70)));
    // The wash blocks input to what it covers, which leaves the moon button as the control this
    // overlay offers.
    return Layer(Wash(Theme::kNavy.WithAlpha(0.7f)).Blocking(),
                 Notice("Switch between light and dark.").CenterOn(Edge::kTop, 0, kTopBubbleY - 100), std::move(button))
        .Named("LightHelp")
        .Hidden()
        .Into(screen.lightHelpRoot);
}

}  // namespace

Widget TutorialCover() { return Wash(Color::Hex(0x141C66, 0.5f)).Named("Cover").Hidden(); }

Widget Tutorials(GamePlayUI& screen, RayCast& rayCast, Node& cover) {
    return Layer(SlideHelp(rayCast), BubbleAndHand(screen, cover), ThemeHelp(screen)).Named("Tutorials");
}

}  // namespace orvandel
