/*
 * Builds the two views that PlaceholderAds opens: a full-screen card, which carries the component
 * that runs its countdown, and a banner strip without any logic.
 */
#include "services/ads/PlaceholderAds.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

constexpr Color kBackdrop = Color::Hex(0x141A3F);
constexpr Ink kQuiet{Color::Hex(0xB9C3F2)};
constexpr float kBannerHeight = 110;

}  // namespace

Widget PlaceholderCardView(bool rewarded, Callback<bool> onEnd) {
    Widget screen = Wash(kBackdrop).Blocking();
    // The component lives on the screen's own node, so destroying the screen ends the countdown
    // with it.
    auto& card = screen.GetNode().Add<PlaceholderAdCard>();
    card.onEnd = std::move(onEnd);

    // Wire ties the bar's "Fill" and "Text" parts to the component's progress and countdown, which
    // OnFrame writes to without checking them first.
    screen.Add(Column(44, Group(Sunburst(900, Theme::Top(Tone::Bonus)), Bobbing(Icon("icon/ad", 360))).Size(600, 520),
                      Label("Placeholder ad", 92, Theme::kOnDark).Width(960),
                      Paragraph("A real ad would play here.", 900, Theme::kBodyText, kQuiet), Gap(20),
                      ProgressBar(Tone::Bonus, 720, 80).Wire("Fill", card.progress).Wire("Text", card.countdown),
                      Paragraph(rewarded ? "Watch to the end to get your reward." : "The game goes on in a moment.",
                                900, Theme::kBodyText, Theme::kOnDark)));
    // SkipAd reports false, so closing early brings no reward. Other formats get no button and run
    // their full time.
    if (rewarded) {
        screen.Add(
            Layer(CloseButton(Bind<&PlaceholderAdCard::SkipAd>(card)).Pin(Edge::kTopRight, -40, -40)).With<SafeArea>());
    }
    return screen;
}

Widget PlaceholderBannerView() {
    return Layer(Group(Wash(kBackdrop).Fill({0, 0, 0, -200}).Blocking(),
                       Row(20, Icon("icon/ad", 68), Label("Placeholder ad", 40, kQuiet)))
                     .Pin(Edge::kBottom)
                     .SpanWidth()
                     .Height(kBannerHeight))
        .With<SafeArea>();
}

}  // namespace orvandel
