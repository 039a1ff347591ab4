/*
 * Lays out the two booster popups: the shop for one kind of booster and the magnet question before
 * a level. Each builder adds the popup's component to the root first and then hands that
 * component's fields and methods to the widgets: Into, As and Wire fill its references, and Bind
 * ties the buttons to its methods. Texts left empty here are written by the component later.
 */
#include "home/boosters/BuyProp.h"
#include "home/boosters/SelectMagentPopup.h"
#include "home/wallet/BalanceTemplate.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// A booster with its amount, over the button that gets it. Parts: "Booster" and "Amount".
Widget Offer(std::string amount, Widget button) {
    // The callers' Wire calls look the parts up by these names, so "Booster" and "Amount" must be
    // renamed on both sides together.
    return Column(24,
                  Well(380, 384).SpanWidth().Holding(
                      Sunburst(400), Bobbing(Icon("icon/tip", 250).Named("Booster"), 8),
                      Figure(std::move(amount), 84, Theme::kGoldOnDark).Named("Amount").At(96, -122)),
                  std::move(button).Width(384))
        .Flexible();
}

}  // namespace

void BuildBuyProp(Node& root) {
    auto& popup = root.Add<BuyProp>();
    // InitTheAttritube picks one of these five through the member pointer in its table row, so
    // they must be set before it runs.
    popup.tipSprite = "icon/tip";
    popup.freezeSprite = "icon/freeze";
    popup.recallSprite = "icon/recall";
    popup.magnetSprite = "icon/magnet";
    popup.windSprite = "icon/wind";
    // The ad offer's fixed "x1" matches the single booster that PressADProp grants; the paid offer
    // gets its price and amount from the table.
    Dialog({.onClose = Bind<&BuyProp::PressClose>(popup)},
           Paragraph("", kDialogContentWidth, 52).Into(popup.messageText),
           Row(32,
               Offer({}, PushButton(IconFigure("icon/coin", {}, 70, Theme::InkOn(Tone::Go)), Tone::Go,
                                    Bind<&BuyProp::BuyFreeceTime>(popup))
                             .As<&BuyProp::buyButton>(popup)
                             .Into(popup.costText))
                   .Wire("Booster", popup.itemIcon)
                   .Wire("Amount", popup.countText),
               Offer("x1", IconPushButton("icon/ad", "Free", Tone::Bonus, Bind<&BuyProp::PressADProp>(popup)))
                   .Wire("Booster", popup.freeIcon)
                   .Into(popup.newView))
               .Width(kDialogContentWidth))
        .Wire("Title", popup.headText)
        .Wearing(Balance().CenterOn(Edge::kTop, 10, 170))
        .AddTo(root);
}

void BuildSelectMagent(Node& root) {
    auto& popup = root.Add<SelectMagentPopup>();
    // The count and the check mark share the spot (0, 8), because CheckView shows just one of them
    // at a time.
    Widget stock = Plate("kit/round_go", 150, 160)
                       .Scaled(0.75f)
                       .CenterOn(Edge::kBottomRight, -22, 30)
                       .Holding(Figure({}, 84, Theme::InkOn(Tone::Go)).Size(120, 124).At(0, 8).Into(popup.countText),
                                Icon("glyph/check", 92).At(0, 8).Into(popup.rightGo));
    Dialog({.width = 900}, Paragraph("Start with a magnet?", 740, 52),
           Well(420, 740).Holding(Sunburst(440), IconButton("icon/magnet", Tone::Plain,
                                                            Bind<&SelectMagentPopup::OnMagnetClick>(popup), 280)
                                                     .As<&SelectMagentPopup::useMagentButton>(popup)
                                                     .Holding(std::move(stock))),
           PushButton("Start", Tone::Go, Bind<&SelectMagentPopup::PressStart>(popup))
               .As<&SelectMagentPopup::startButton>(popup))
        .Wire("Title", popup.levelText)
        .Wearing(
            CornerCloseButton(Bind<&SelectMagentPopup::PressClose>(popup)).As<&SelectMagentPopup::closeButton>(popup))
        .AddTo(root);
}

}  // namespace orvandel
