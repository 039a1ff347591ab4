/*
 * Builds the widget trees of the ad popups and the spinner, and wires their parts into the
 * components that drive them. Each component is added to the root first, because the widgets are
 * bound to its fields and methods.
 */
#include "commerce/ads/AdPopups.h"
#include "commerce/shop/ShopWidgets.h"

namespace orvandel {

// Only the first wording starts visible; `OnFirstFrame` then picks the one for the player's test
// group.
void BuildRemoveAdPopup(Node& root) {
    auto& popup = root.Add<RemoveAdPopup>();
    Dialog(
        {.title = "No Ads", .onClose = Bind<&RemoveAdPopup::PressClose>(popup), .frame = Tone::Bonus},
        Group(Sunburst(640), Bobbing(Picture("art/no_ads")), Sparkles(600, 400)).Size(600, 440),
        Paragraph("Remove pop-up and banner ads for good!", kDialogContentWidth, 54).Into(popup.desc1),
        Paragraph("Tired of ads? Play without a break!", kDialogContentWidth, 54).Into(popup.desc2).Hidden(),
        Paragraph("You can still watch ads for rewards.", kDialogContentWidth, Theme::kSmallText, Theme::kFaintOnPaper),
        PriceButton(IAPType::Noads, Bind<&RemoveAdPopup::PressBuy>(popup)).As<&RemoveAdPopup::sureBtn>(popup))
        .AddTo(root);
}

void BuildLoadingAdPopup(Node& root) {
    // The bar's "Fill" image becomes `progressImg`, which `Init` animates from 0 to 1.
    auto& popup = root.Add<LoadingADPopUp>();
    Wash(Color{0, 0, 0, 0.6f}).Blocking().AddTo(root);
    Card(Tone::Bonus, 720, 470)
        .Holding(Column(22, Icon("icon/ad", 170), Label("Ad break", 66, Theme::InkOn(Tone::Bonus)).Width(600),
                        ProgressBar(Tone::Gold, 560, 56).Wire("Fill", popup.progressImg))
                     .At(0, 12))
        .AddTo(root);
}

void BuildLoadingIndicator(Node& root) {
    Icon("glyph/spinner", 140).Into(root.Add<VoCommon::Ad::Loading>().indicator).AddTo(root);
}

}  // namespace orvandel
