/*
 * Builds the offer popup and the home page's offer button, and wires their widgets to the
 * components that run them. The popup holds both offers in one dialog, and its component decides
 * which is seen. The button's component brings it into view and keeps its countdown.
 */
#include "commerce/offers/OfferViews.h"
#include "commerce/shop/ShopWidgets.h"
#include "widgets/ClockPill.h"
#include "widgets/SideButton.h"

namespace orvandel {
namespace {

constexpr float kContentHeight = 1130;

/// Leaves room for the clock between the goods and the button.
Widget Offer(IAPType type, Widget buyButton) {
    const IAPItem& item = IAPConfig::Instance().Get(type);
    return Layer(
        Group(Sunburst(700, Color::Hex(0xFFC93C)), Bobbing(Icon(item.picture, 400)), Sparkles(680, 380)).At(0, 268),
        Label(item.title, 72, Theme::kGoldOnDark).Width(760).At(0, 530),
        Well(270).At(0, -80).Holding(ItemContents(item, 176)),
        std::move(buyButton).Size(600, 176).CenterOn(Edge::kBottom, 0, 88));
}

// One clock serves both offers; the popup rewrites its text and turns its hand.
Widget Countdown(SpecialOffer_NoAds& popup) {
    return ClockPill(400, 84).Wire("Text", popup.timeText).Wire("Hand", popup.biaozhenTransform);
}

}  // namespace

void BuildSpecialOffer(Node& root) {
    using Popup = SpecialOffer_NoAds;
    auto& popup = root.Add<Popup>();
    Wash(Color{0, 0, 0, 0.75f}).Blocking().AddTo(root);
    // The advance offer starts hidden, and SpecialOffer_NoAds::OnCreate then activates the live
    // one. It uses the wired references without checking them, so each must be filled in before it
    // runs.
    Dialog({.title = "Special Offer", .closable = true, .frame = Tone::Alert},
           Group(Offer(IAPType::NewCome, PriceButton(IAPType::NewCome).As<&Popup::buyCommonButton>(popup))
                     .Into(popup.commonGo),
                 Offer(IAPType::Advance, PriceButton(IAPType::Advance).As<&Popup::buyNoADSButton>(popup))
                     .Into(popup.noADSGo)
                     .Hidden(),
                 Countdown(popup).At(20, -300))
               .Size(kDialogContentWidth, kContentHeight))
        .Wire("Close", popup.closeButton)
        .AddTo(root);
    popup.closeButton->GetNode().name = "closeButton";
}

Widget OfferSideButton() {
    // Starts fully transparent; NoAdsOfferButtonShow::Init fades it in.
    Widget button = SideButton("icon/offer", Tone::Alert).Named("PressOffer").Faded(0);
    auto& offer = button.GetNode().Add<NoAdsOfferButtonShow>();
    return std::move(button).Wire("Text", offer.timeText);
}

}  // namespace orvandel
