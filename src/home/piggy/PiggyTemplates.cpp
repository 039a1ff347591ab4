#include "home/piggy/Piggy_Anim.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// Where the slot on the pig's back is, in the animation.
constexpr Vec2 kSlot{0, 110};

Widget Waypoints(std::vector<Ref<Node>>& list, std::initializer_list<Vec2> points) {
    Widget group = Group();
    for (const Vec2 point : points) group.Add(Group().At(point.x, point.y).Into(list));
    return group;
}

}  // namespace

void BuildPiggyAnim(Node& root) {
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
