/*
 * Lays out the two piggy bank screens: the popup that sells the bank, and the scene in which coins
 * fly to the pig. Both builders add their component to the root first and then bind widgets to its
 * Refs. The components supply the behaviour, including the texts left empty here.
 */
#include "commerce/shop/Purchaser.h"
#include "core/data/GameConfigKey.h"
#include "home/piggy/PiggyPopup.h"
#include "home/piggy/Piggy_Anim.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// Where the slot on the pig's back is, in the animation.
constexpr Vec2 kSlot{0, 110};

Widget Waypoints(std::vector<Ref<Node>>& list, std::initializer_list<Vec2> points) {
    Widget group = Group();
    // Each point becomes an empty node appended to `list`, so the order of the points is the order
    // of the path.
    for (const Vec2 point : points) group.Add(Group().At(point.x, point.y).Into(list));
    return group;
}

/// A number under the bar, at its place on it.
Widget Mark(int coins) {
    // The mark's place as a part of the bar's width: a quarter of the maximum lies at 0.25. The
    // mark for the maximum itself would sit on the bar's very end, so it is moved 30 to the left.
    const float share = static_cast<float>(coins) / GameConfigKey::PiggyBankMaxCoins;
    return Group(Plate("kit/pill", 10, 60).Tinted(Theme::kNavy).At(0, -28),
                 IconFigure("icon/coin", std::to_string(coins), 42, Theme::kOnPaper).At(0, -90))
        .CenterOn({share, 0.5f}, coins == GameConfigKey::PiggyBankMaxCoins ? -30 : 0);
}

}  // namespace

void BuildPiggyPopup(Node& root) {
    auto& popup = root.Add<PiggyPopup>();
    const std::string price = Purchaser::Instance().PriceText(IAPType::Piggy);
    // The marks' group repeats the bar's width of 700 and its offset, as otherwise their shares
    // would not line up with the fill. Both price figures lie on the one button, and Redraw shows
    // one at a time.
    Dialog(
        {.title = "Piggy Bank", .spacing = 28},
        Well(480).Holding(Sunburst(520), Bobbing(Icon("art/piggy_full", 430), 8), Sparkles(600, 400)),
        Group(
            Group(Mark(GameConfigKey::PiggyBankCanPurchase), Mark(GameConfigKey::PiggyBankMaxCoins))
                .Size(700, 0)
                .At(-10, 42),
            ProgressBar(Tone::Gold, 700, 80).At(-10, 42).Wire("Fill", popup.countSlider).Wire("Text", popup.countText))
            .Size(kDialogContentWidth, 170),
        Paragraph("", kDialogContentWidth, 44).Height(170).Into(popup.messageText),
        PushButton(Group(Figure(price, 76, Theme::InkOn(Tone::Go)).Into(popup.greenPayText),
                         Figure(price, 76, {kWhite, Color::Hex(0x666666)}).Into(popup.grayPayText)),
                   Tone::Go, Bind<&PiggyPopup::PressBuy>(popup))
            .As<&PiggyPopup::buyButton>(popup))
        .Wearing(CornerCloseButton(Bind<&PiggyPopup::PressClose>(popup)).As<&PiggyPopup::closeButton>(popup))
        .AddTo(root);
}

void BuildPiggyAnim(Node& root) {
    // Both paths begin at the source, where the coins' holder also sits. kBack works out at (0,
    // 220), near the top of the pig.
    constexpr Vec2 kSource{-420, 760}, kBack = kSlot + Vec2(0, 110);
    auto& anim = root.Add<Piggy_Anim>();
    anim.coinPrefab = {"Coin", [](Node& coin) { Icon("icon/coin", 140).AsContentOf(coin); }};
    Layer(
        Wash(Theme::kNavy.WithAlpha(0.88f)).Blocking(),
        Icon("fx/rays", 1250).Tinted(Color::Hex(0xFFE88A).WithAlpha(0.6f)).At(0, -80).Into(anim.lightImage),
        Icon("fx/glow", 900).Tinted(Color::Hex(0xFFE88A)).At(0, -80).Into(anim.pigIcon2),
        // Beneath the pig, so that the coins vanish into it.
        Group().At(kSource.x, kSource.y).Into(anim.coinsHolder), Icon("art/piggy", 640).At(0, -80).Into(anim.pigIcon),
        Sparkles(800, 700).At(0, -80),
        Pill(420, 130).At(0, -500).Holding(
            Icon("icon/coin", 160).CenterOn(Edge::kLeft, 30),
            Figure({}, 84, Theme::kGoldOnDark).Fill({120, 0, 40, 0}).Into(anim.coinsText)),
        Waypoints(anim.SucceedTransformss, {kSource, {-100, 900}, {0, 700}, kSlot - Vec2(0, 90)}),
        Waypoints(anim.DefeatTransforms, {kSource, {-100, 900}, {0, 700}, kBack, {200, 620}, {620, 500}, {900, -900}}))
        .AddTo(root);
}

}  // namespace orvandel
