/*
 * Builds the widget trees of the four older level-clear screens from a few shared pieces: a
 * victory panel, a heading, the exits and the progress wells. Each builder adds its screen
 * component first and lets the widgets fill that component's references. What the buttons do and
 * what the texts say is set later by the components.
 */
#include "home/legacy/NextLevel_New.h"
#include "home/level_end/RewardWidgets.h"

namespace orvandel {
namespace {

// The children become one column, from top to bottom in the order given.
template <class... Children>
Widget ClearPanel(float height, Children... children) {
    return VictoryPanel("Well Done!", 980, height).At(0, -110).Holding(Column(36, std::move(children)...).At(0, -36));
}

Widget Heading(Ref<Text>& text, float height = 280) {
    return Figure({}, 104, Theme::kGoldOnDark).Size(kDialogContentWidth, height).Into(text);
}

// Made with an empty callback, because the way out depends on the screen: `BindExit` subscribes it
// later.
Widget HomeButton() { return IconButton("glyph/home", Tone::Plain, {}, 160); }
Widget NextButton() { return PushButton("Next", Tone::Go); }

// Fills both references that `BindButtons` uses, so it suits only screens derived from
// `LevelClearScreen`.
Widget Exits(LevelClearScreen& screen) {
    return Row(30, HomeButton().As<&LevelClearScreen::homeButton>(screen),
               NextButton().As<&LevelClearScreen::nextButton>(screen));
}

Widget UnlockProgress(UnlockBarScreen& screen) {
    // `MoveBar` drives the fill wired here, and `OnFrame` keeps the text in step with it.
    return Well(190).Holding(
        Label("New Items!", 42).Width(560).At(-80, 48),
        ProgressBar(Tone::Go, 580, 76).At(-80, -30).Wire("Fill", screen.slider).Wire("Text", screen.progressText),
        Icon("art/gift_red", 180).At(296, 6));
}

// Makes one chest with its glow, its button and its bar. The caller passes the button already
// wired, and the references for the rest, so that the red and the purple chest share this code.
Widget ChestProgress(Widget button, std::string sprite, Tone tone, Ref<Image>& glow, Ref<Image>& bar, Ref<Text>& text) {
    return Well(320, 385).Holding(Icon("fx/rays", 360).Tinted(Color::Hex(0xFFC21D)).At(0, 40).Into(glow),
                                  std::move(button).Size(230, 230).At(0, 44).Holding(Icon(std::move(sprite), 230)),
                                  ProgressBar(tone, 330).At(0, -106).Wire("Fill", bar).Wire("Text", text));
}

}  // namespace

void BuildNextLevel(Node& root) {
    auto& screen = root.Add<NextLevel>();
    ClearPanel(980, Heading(screen.levelText), UnlockProgress(screen), Exits(screen)).AddTo(root);
}

void BuildNextLevelOld(Node& root) {
    auto& screen = root.Add<NextLevel_Old>();
    ClearPanel(760, Heading(screen.levelText), Exits(screen)).AddTo(root);
}

void BuildUnLockMedal(Node& root) {
    auto& screen = root.Add<UnLockMedal>();
    // `UnLockMedal` is a plain component with button fields of its own, so its row is built here
    // instead of by `Exits`.
    ClearPanel(760, Heading(screen.text),
               Row(30, HomeButton().As<&UnLockMedal::HomeButton>(screen),
                   NextButton().As<&UnLockMedal::NextLevelButton>(screen)))
        .Wearing(CloseButton().CenterOn(Edge::kTopRight, -50, -170).As<&UnLockMedal::closeButton>(screen))
        .AddTo(root);
}

void BuildNextLevelNew(Node& root) {
    auto& screen = root.Add<NextLevel_New>();
    // The icon of this counter is where the coins of an opened chest fly to.
    CoinCounter().Wire("Icon", screen.coinsMoveTarget).AddTo(root);
    ClearPanel(
        1290, Heading(screen.levelText, 140),
        Figure({}, Theme::kBodyText, Theme::kOnPaper).Size(kDialogContentWidth, 60).Into(screen.defeatPlayerText),
        Row(30,
            ChestProgress(Tappable().As<&NextLevel_New::redButton>(screen), "art/chest_level", Tone::Alert,
                          screen.redLightEffect, screen.redProgress, screen.redProgressText),
            ChestProgress(Tappable().As<&NextLevel_New::purpleButton>(screen), "art/chest_star", Tone::Bonus,
                          screen.purpleLightEffect, screen.purpleProgress, screen.purpleProgressText)),
        UnlockProgress(screen), Exits(screen))
        .AddTo(root);
    // The flights of `AddFlyItem` start from this empty group.
    Group().Named("Flights").Into(screen.conisBorn).AddTo(root);
}

}  // namespace orvandel
