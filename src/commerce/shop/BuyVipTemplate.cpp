/*
 * Builds the membership popup from nested widgets and hands the parts that matter later to the
 * BuyVip component. The component is added to the root first, because Into and As write the
 * created nodes, texts, images and buttons into its fields. The price is asked of Purchaser while
 * the tree is built. The close button sits outside the scaled content, in a safe-area layer of its
 * own.
 */
#include "commerce/shop/BuyVip.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopWidgets.h"

namespace orvandel {
namespace {

/// Narrow enough to fit the tallest phone once it is scaled to the screen's height.
constexpr float kWidth = 930, kHeight = 2200;
constexpr Ink kLink{Color::Hex(0xE3D2FF)};

Widget Perk(std::string sprite, std::string caption) {
    return Group(Icon(std::move(sprite), 190).At(0, 30), Label(std::move(caption), 42).Width(260).At(0, -96))
        .Size(270, 260);
}

/// The perks on a sign with a row of lights above and below.
Widget Marquee(BuyVip& popup) {
    constexpr int kLights = 13;
    constexpr float kStep = 68;
    Widget sign = Card(Tone::Gold, kWidth, 400)
                      .Holding(Plate("kit/rounded", kWidth - 44, 280)
                                   .Tinted(Theme::kPaper)
                                   .At(0, 5)
                                   .Holding(Row(14, Perk("art/coins_3", "Right now"),
                                                Perk("art/gift_blue", "Every day"), Perk("art/no_ads", "No Ads"))));
    for (const float y : {170.0f, -160.0f}) {
        for (int i = 0; i < kLights; ++i) {
            // The middle index, 13 / 2 = 6, sits at x = 0, so a row runs from -408 to 408; an even
            // count would be off centre. The inner discs are appended to images, the upper row as
            // 0 to 12 and the lower as 13 to 25.
            sign.Add(Icon("kit/disc", 26)
                         .Tinted(Theme::Lip(Tone::Gold))
                         .At(kStep * static_cast<float>(i - kLights / 2), y)
                         .Holding(Icon("kit/disc", 28).Into(popup.images)));
        }
    }
    return sign;
}

Widget WeeklyPrice() {
    Widget caption = Label({}, Theme::kButtonText, Theme::InkOn(Tone::Go)).Fill({30, 0, 30, 0});
    // The label starts empty because the term needs its argument: {0} takes the store's price
    // text.
    caption.GetNode().Get<Text>()->SetTerm("{0} a week", {Purchaser::Instance().PriceText(IAPType::Vip)});
    return caption;
}

Widget Link(std::string term) { return Tappable().Size(440, 110).Holding(Label(std::move(term), 42, kLink).Fill()); }

}  // namespace

void BuildBuyVip(Node& root) {
    auto& popup = root.Add<BuyVip>();
    Background("scene/velvet").Blocking().AddTo(root);
    // Heights count from the middle of 2200 units, so the lower edge is at -1100. The text plate
    // ends at -735, the button spans -775 to -955 and the links -965 to -1075, which leaves little
    // room to move them.
    Group(Group(Sunburst(900), Bobbing(Icon("art/vip", 400)), Sparkles(760, 400)).At(0, 850),
          Ribbon("VIP Membership").At(0, 570), Marquee(popup).At(0, 260),
          Plate("kit/rounded", kWidth, 770)
              .Tinted(Theme::kNavy.WithAlpha(0.55f))
              .At(0, -350)
              .Holding(Paragraph({}, 0, 40, {kWhite}).Fill({36, 22, 30, 22}).Aligned(Edge::kLeft).Into(popup.text)),
          PushButton(WeeklyPrice(), Tone::Go).Size(700, 180).At(0, -865).As<&BuyVip::buyButton>(popup),
          Row(30, Link("Terms of Service").As<&BuyVip::termsOfUse>(popup),
              Link("Privacy Policy").As<&BuyVip::privacyPolicy>(popup))
              .At(0, -1020))
        .Size(kWidth, kHeight)
        .Into(popup.content)
        .AddTo(root);
    Layer(CloseButton().As<&BuyVip::close>(popup).Pin(Edge::kTopRight, -36, -36)).With<SafeArea>().AddTo(root);
}

}  // namespace orvandel
