/*
 * Builds the shop screen, as a popup with its own background and close button or as a page inside
 * another screen. Both go through AddWares, which first puts the shop's components on a node and
 * then fills a scrolling list with cards. While the cards are built, Into and As hand their
 * widgets to the fields of ShopPanel and SpecialOfferChange, so those components must exist before
 * any card. Small builders for sheets, headings and buttons are shared by the cards.
 */
#include "commerce/offers/OfferViews.h"
#include "commerce/shop/ShopPanel.h"
#include "commerce/shop/ShopPanelModel.h"
#include "commerce/shop/ShopWidgets.h"

namespace orvandel {
namespace {

using enum CanBuyItem;

// Rows divide this width among their cards: two take (1040 - 26) / 2 = 507 each, three take (1040
// - 52) / 3, about 329.
constexpr float kCellWidth = 1040, kGap = 26;
constexpr float kBundleHeight = 440;
constexpr float kHeaderHeight = 170;
constexpr float kPriceText = 56;

const IAPItem& ItemOf(CanBuyItem ware) { return IAPConfig::Instance().Get(ShopPanel::SwitchType(ware)); }

// Marks a button with its ware: the node takes the ware's name and a ShopPanelButton carries the
// ware. BuyButton passes an empty callback, so this mark is what ties a price button to its goods.
Widget Selling(CanBuyItem ware, Widget button, float width = 300) {
    return std::move(button).Size(width, 124).Named(std::string(NameOf(ware))).With<ShopPanelButton>(ware);
}

Widget BuyButton(CanBuyItem ware, float width = 300) {
    return Selling(ware, PriceButton(ShopPanel::SwitchType(ware), {}, kPriceText), width);
}

/// The sheet on which a card shows its goods, above the strip that holds its button.
Widget Showcase(float width, float height) {
    // Leaves a margin of 18 at the top and at both sides. Each card that uses it keeps 160 below
    // the sheet, as in 440 - 18 - 262 or 490 - 18 - 312, which holds a 124 high button set 22
    // above the edge. Change a card's height and its sheet's height together.
    return Plate("kit/rounded", width - 36, height).Tinted(Theme::kPaper).Pin(Edge::kTop, 0, -18);
}

// The rays are a tenth larger than the picture, but the group keeps the picture's size, so they
// spill over without moving the layout.
Widget Glowing(std::string sprite, float size) {
    return Group(Icon("fx/rays", size * 1.1f).Tinted(Color::Hex(0xFFD65C)), Icon(std::move(sprite), size))
        .Size(size, size);
}

Widget Heading(std::string term) {
    return Plate("art/ribbon", 620, 152)
        .Holding(Label(std::move(term), 56, Theme::InkOn(Tone::Gold)).Width(420).At(0, 13));
}

// The title starts at 40 and the button at 1040 - 22 - 300 = 718, so the default title, which ends
// at 660, stays clear of it. A card with something between the two must pass a smaller width, as
// OfferCell does.
Widget BundleCard(CanBuyItem ware, Tone tone, float titleWidth = 620) {
    const IAPItem& item = ItemOf(ware);
    return Card(tone, kCellWidth, kBundleHeight)
        .Holding(Showcase(kCellWidth, 262)
                     .Holding(Glowing(item.picture, 232).At(-330, -14),
                              Well(222, 650).At(156, 0).Holding(ItemContents(item, 148))),
                 Label(item.title, 58, Theme::InkOn(tone))
                     .Size(titleWidth, 90)
                     .Aligned(Edge::kLeft)
                     .Pin(Edge::kBottomLeft, 40, 46),
                 BuyButton(ware).Pin(Edge::kBottomRight, -22, 22));
}

Widget OfferCell(ShopPanel& shop, SpecialOfferChange& variants) {
    // Two cards share one place, and the second starts hidden; ShopPanelModel calls
    // ChangeSpecialOffer shortly after the shop is made. The plate for canBuyText lies over both,
    // from 424 to 700, hence the title width of 370, which ends at 410.
    return Group(BundleCard(SpecialOffer, Tone::Alert, 370).Into(variants.SpecialOffer_Common),
                 BundleCard(RemoveADAndCoins, Tone::Alert, 370).Into(variants.SpecialOffer_Noads).Hidden(),
                 Plate("kit/rounded", 276, 112)
                     .Tinted(Theme::Lip(Tone::Alert))
                     .Pin(Edge::kBottom, 42, 32)
                     .Holding(Figure({}, Theme::kSmallText, {kWhite}).Fill({12, 4, 12, 4}).Into(shop.canBuyText)),
                 CornerFlag("Special Offer"))
        .Size(kCellWidth, kBundleHeight)
        .Into(shop.SpecialOffer);
}

// The amount shown comes from the caller. FreeCoinsRow passes the constants of ShopPanelModel, so
// the ad card shows the same kAdCoins that a finished video pays.
Widget GiftCard(std::string sprite, int coins, Tone tone, Widget button) {
    constexpr float kWidth = (kCellWidth - kGap) / 2;
    return Card(tone, kWidth, 360)
        .Holding(Showcase(kWidth, 182)
                     .Holding(Icon(std::move(sprite), 170).At(-120, 0),
                              Figure("+" + std::to_string(coins), 84, Theme::kGoldOnDark).At(90, 0)),
                 std::move(button).Pin(Edge::kBottom, 0, 22));
}

Widget FreeCoinsRow(ShopPanel& shop) {
    constexpr float kButtonWidth = 400;
    const Ink onGo = Theme::InkOn(Tone::Go), onBonus = Theme::InkOn(Tone::Bonus);
    // Each of the two buttons stacks two faces, an offer and a text that starts hidden. Both faces
    // are handed to the shop, so that it can swap them without rebuilding the button.
    Widget free = PushButton(Layer(Label("Free", kPriceText, onGo).Width(320).Into(shop.freeCoinButtonText),
                                   Figure({}, 50, onGo).Into(shop.freeCoinWaitText).Hidden()),
                             Tone::Go);
    Widget ad = PushButton(
        Layer(Layer(Icon("icon/ad", 80).Pin(Edge::kLeft, 36), Label("Free", kPriceText, onBonus).Fill({120, 0, 50, 0}),
                    Badge().Wire("Text", shop.adsCanWatchCount))
                  .Into(shop.adsShowGO),
              Figure({}, 50, onBonus).Into(shop.timeText).Hidden()),
        Tone::Bonus);
    return Row(kGap,
               GiftCard("art/gift_blue", ShopPanelModel::kFreeCoins, Tone::Gold,
                        Selling(GetFreeCoins, std::move(free), kButtonWidth).As<&ShopPanel::FreeCoinButton>(shop)),
               GiftCard("art/coins_1", ShopPanelModel::kAdCoins, Tone::Gold,
                        Selling(WatchADCoins, std::move(ad), kButtonWidth).As<&ShopPanel::ADSCoin>(shop)));
}

// The caller supplies the button because the two perks differ: one opens details, the other sells
// at once. The title runs from 250 to 710 and so ends just before a 300 wide button at 718.
Widget PerkCard(IAPType type, std::string pitch, Tone tone, Widget button) {
    const IAPItem& item = IAPConfig::Instance().Get(type);
    return Card(tone, kCellWidth, 230)
        .Holding(
            Icon("fx/glow", 280).CenterOn(Edge::kLeft, 130, 6).Tinted(kWhite.WithAlpha(0.6f)),
            Icon(item.picture, 210).CenterOn(Edge::kLeft, 130, 8),
            Label(item.title, 58, Theme::InkOn(tone)).Size(460, 84).Aligned(Edge::kLeft).Pin(Edge::kTopLeft, 250, -22),
            Paragraph(std::move(pitch), 450, Theme::kSmallText, {kWhite})
                .Height(96)
                .Aligned(Edge::kTopLeft)
                .Pin(Edge::kTopLeft, 254, -104),
            std::move(button).Pin(Edge::kRight, -22, 2));
}

Widget CoinPack(CanBuyItem ware) {
    constexpr float kWidth = (kCellWidth - 2 * kGap) / 3;
    const IAPItem& item = ItemOf(ware);
    // Three packs and two gaps fill exactly one cell width. The button is 40 narrower than its
    // card, which leaves 20 at each side.
    return Card(Tone::Chrome, kWidth, 490)
        .Holding(Showcase(kWidth, 312)
                     .Holding(Glowing(item.picture, 230).At(0, 32),
                              Figure(std::to_string(item.value), 66, Theme::kGoldOnDark).At(0, -108)),
                 BuyButton(ware, kWidth - 40).Pin(Edge::kBottom, 0, 22));
}

/// The list of wares, below `top`. The components go on `root`.
ShopPanel& AddWares(Node& root, float top) {
    // The components come first because the cells below store their widgets in the fields of these
    // very objects.
    auto& shop = root.Add<ShopPanel>();
    auto& variants = root.Add<SpecialOfferChange>();
    root.Add<ShopPanelModel>();
    // Hides a cell and hands it to moreItemHideInfo, the field shared by the four cells that stay
    // folded at first. Wrap any further cell of that kind in this too, or it shows from the start.
    const auto folded = [&shop](Widget cell) { return std::move(cell).Into(shop.moreItemHideInfo).Hidden(); };

    ScrollList(kGap)
        .Fill({0, top, 0, 0})
        .Holding(
            Gap(0), OfferCell(shop, variants), FreeCoinsRow(shop),
            PerkCard(IAPType::Vip, "Daily gifts, and no ads to wait for", Tone::Bonus,
                     Selling(VipInfo, PushButton("Details", Tone::Gold, {}, kPriceText)))
                .Into(shop.vipCell),
            PerkCard(IAPType::Noads, "No more pop-up or banner ads", Tone::Chrome, BuyButton(RemoveADS))
                .Into(shop.NoAds),
            Heading("Bundles"), BundleCard(MasterBundle, Tone::Chrome),
            BundleCard(SuperBundle, Tone::Chrome).Holding(CornerFlag("Popular")),
            folded(BundleCard(MagaBundle, Tone::Bonus)), folded(BundleCard(GiangBundle, Tone::Bonus)),
            folded(BundleCard(LegendaryBundle, Tone::Gold).Holding(CornerFlag("Best Value"))), Heading("Coins"),
            Row(kGap, CoinPack(BuyCoins150), CoinPack(BuyCoins500), CoinPack(BuyCoins1000)),
            folded(Row(kGap, CoinPack(BuyCoins2000), CoinPack(BuyCoins4000), CoinPack(BuyCoins8000))),
            IconPushButton("glyph/down", "More Offers", Tone::Gold).Size(680, 160).As<&ShopPanel::moreItemButton>(shop),
            Gap(30))
        .AddTo(root);
    return shop;
}

/// Its stripes hang from `top`.
Widget Awning(float top) { return Plate("art/awning", 1800, 100).Pin(Edge::kTop, 0, -top); }

}  // namespace

void BuildShopPopup(Node& root) {
    Background("kit/page").Blocking().AddTo(root);
    Widget page = Layer().Named("Shop").With<SafeArea>();
    // The list goes into the page before the awning and the header do, so that these two are drawn
    // over cells that scroll up. It starts at 210, while the awning reaches from 140 to 240 and
    // covers the first 30 of it.
    ShopPanel& shop = AddWares(page.GetNode(), kHeaderHeight + 40);
    std::move(page)
        .Holding(Awning(kHeaderHeight - 30),
                 PageHeader("Shop", kHeaderHeight)
                     .Holding(Pill(270, 80)
                                  .Pin(Edge::kLeft, 64, 8)
                                  .Holding(Icon("icon/coin", 108).CenterOn(Edge::kLeft, 12).Into(shop.coinsMoveTarget),
                                           Figure({}, 50).Fill({72, 0, 20, 0}).Into(shop.goldText)),
                              CloseButton().As<&ShopPanel::closeButton>(shop).Pin(Edge::kRight, -30, 6)),
                 Group().Into(shop.flightStart))
        .AddTo(root);
}

// The same list without a background, a coin pill or a close button, so goldText, coinsMoveTarget
// and closeButton get nothing here. All heights are 20 less than in the popup, which keeps the
// list 40 below the header: 190 against 150.
void BuildShopPage(Node& root) {
    ShopPanel& shop = AddWares(root, kHeaderHeight + 20);
    Awning(kHeaderHeight - 50).AddTo(root);
    PageHeader("Shop", kHeaderHeight - 20).AddTo(root);
    Group().Into(shop.flightStart).AddTo(root);
}

}  // namespace orvandel
