/*
 * Lays out the popup that sells lives: a heart with the current count, the countdown, and one
 * button for each way to pay. The amounts come from the constants of BuyLife, so what a button
 * promises is what its click handler uses.
 */
#include "home/lives/BuyLife.h"
#include "home/wallet/BalanceTemplate.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// A button that shows the lives on its left and what they cost on its right.
Widget Deal(int lives, Widget cost, Tone tone, Callback<> onClick) {
    // For the coin deal this reads "+5" beside the heart on the left and 60 beside the coin on the
    // right.
    return PushButton(
               Layer(IconFigure("icon/heart", "+" + std::to_string(lives), 66, Theme::InkOn(tone)).Pin(Edge::kLeft, 50),
                     std::move(cost).Pin(Edge::kRight, -50)),
               tone, std::move(onClick))
        .Width(700);
}

}  // namespace

void BuildBuyLife(Node& root) {
    auto& popup = root.Add<BuyLife>();
    // The count is a child of the pulsing heart and so pulses with it. The caption is wired apart
    // from the time, because BuyLife hides it alone when the lives are full.
    Dialog(
        {.title = "More Lives", .onClose = Bind<&BuyLife::OnCloseClick>(popup), .spacing = 28},
        Well(520).Holding(
            Sunburst(500).At(0, 70),
            Pulsing(Icon("icon/heart", 320)
                        .At(0, 70)
                        .Holding(Figure({}, 140, Theme::InkOn(Tone::Alert)).Width(220).At(0, 10).Into(popup.leftText))),
            Row(40, Label("Next life in").Width(330).Into(popup.waitCaption), TimerPill().Wire("Text", popup.timeText))
                .At(0, -185)),
        Deal(BuyLife::kLivesForCoins,
             IconFigure("icon/coin", std::to_string(BuyLife::kPrice), 66, Theme::InkOn(Tone::Go)), Tone::Go,
             Bind<&BuyLife::OnCoinsClick>(popup)),
        Deal(BuyLife::kLivesForAd, Row(14, Icon("icon/ad", 86), Label("Free", 66, Theme::InkOn(Tone::Bonus))),
             Tone::Bonus, Bind<&BuyLife::OnAdClick>(popup)))
        .Wearing(Balance().CenterOn(Edge::kTop, 10, 170))
        .AddTo(root);
}

}  // namespace orvandel
