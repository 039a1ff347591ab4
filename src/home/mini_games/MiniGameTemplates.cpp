/*
 * Builds the mini game menu and the coin level tip. The menu stacks a card for the playable game
 * over a placeholder card, and hands ChooseSmallGame the buttons and the text that it switches as
 * the free plays run out.
 */
#include "home/mini_games/ChooseSmallGame.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

Widget ChainGameCard(ChooseSmallGame& popup) {
    // Both buttons are pinned to the same place, which works because RefreshUI shows one at a
    // time. In the pill, the caption keeps 140 free on the right for the count, which takes up 110
    // plus its inset of 26.
    return Card(Tone::Plain, kDialogContentWidth, 690)
        .Holding(Sunburst(440).At(-190, 105), Bobbing(Icon("art/chain_game", 360).At(-190, 105), 8),
                 Label("Chain Match", 62, Theme::InkOn(Tone::Plain)).Width(370).At(185, 230),
                 Paragraph("Clear the moving chain before it reaches the end!", 360, 38, Theme::InkOn(Tone::Plain))
                     .Height(200)
                     .At(185, 80),
                 Pill(560, 76).At(0, -102).Holding(
                     Label("Free plays today", 40, {kWhite}).Fill({30, 0, 140, 0}),
                     Figure({}, 48, Theme::kGoldOnDark).Width(110).Pin(Edge::kRight, -26).Into(popup.playCountText)),
                 PushButton("Play", Tone::Go, Bind<&ChooseSmallGame::OnZuMaButtonClick>(popup))
                     .As<&ChooseSmallGame::PlayButton_ZuMa>(popup)
                     .Pin(Edge::kBottom, 0, 26),
                 IconPushButton("icon/ad", "Play", Tone::Bonus, Bind<&ChooseSmallGame::PressWatchAd>(popup))
                     .As<&ChooseSmallGame::WatchAdButton_ZuMa>(popup)
                     .Pin(Edge::kBottom, 0, 26));
}

Widget ComingSoonCard(ChooseSmallGame& popup) {
    // The whole card is the button, so a tap anywhere on it brings the toast.
    return Tappable(Bind<&ChooseSmallGame::PressComingSoon>(popup))
        .As<&ChooseSmallGame::comingSoonButton>(popup)
        .Size(kDialogContentWidth, 220)
        .Holding(Well(220), Icon("icon/games", 160).At(-260, 0).Holding(Icon("icon/lock", 84).At(56, -42)),
                 Label("Coming Soon", 60, Theme::kFaintOnPaper).Width(500).At(100, 0));
}

}  // namespace

void BuildChooseSmallGame(Node& root) {
    auto& popup = root.Add<ChooseSmallGame>();
    Wash(Theme::kNavy.WithAlpha(0.85f)).Blocking().AddTo(root);
    // The dialog gets no close action of its own; the corner button worn outside it does the
    // closing.
    Dialog({.title = "Mini Games", .frame = Tone::Bonus, .spacing = 28}, ChainGameCard(popup), ComingSoonCard(popup))
        .Wearing(CornerCloseButton(Bind<&ChooseSmallGame::PressClose>(popup)).As<&ChooseSmallGame::closeButton>(popup))
        .AddTo(root);
}

void BuildCoinsLevelTip(Node& root) {
    auto& tip = root.Add<CoinsLevelTip>();
    // No close action is given here, so the player leaves through OK, whose click also makes the
    // board appear.
    Dialog({.title = "Bonus Level"},
           Well(440).Holding(Sunburst(470), Bobbing(Icon("art/coins_5", 380), 8), Sparkles(560, 360)),
           Paragraph("Collect as many coins as you can before the time runs out!", kDialogContentWidth, 50),
           PushButton("OK", Tone::Go, Bind<&CoinsLevelTip::Click>(tip)).As<&CoinsLevelTip::okbutton>(tip))
        .AddTo(root);
}

}  // namespace orvandel
