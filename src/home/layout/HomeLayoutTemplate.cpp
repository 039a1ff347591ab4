/*
 * Builds the two home screens from widgets and wires the parts into the components that run them.
 * The team layout is a pager of five pages under a shared header and above a tab bar, all tied to
 * one `HomeLayout`. The classic layout is the home page alone, with the same header and two corner
 * buttons in place of tabs. Components are added before their widgets, because the widgets write
 * references into the components' fields.
 */
#include "commerce/shop/ShopPanel.h"
#include "home/layout/FixHeadLayout.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeHead.h"
#include "home/layout/HomeLayout.h"
#include "home/layout/TabItem.h"
#include "home/page/HomePageTemplate.h"
#include "home/page/HomeUI.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "teams/inbox/InboxView.h"
#include "teams/page/TeamSystemPanel.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

/// More than any notch: backgrounds reach this far above their page.
constexpr float kBehindNotch = 200;

/// A page of the team layout, whose content lies between the header and the tab bar.
Template Page(std::string name, void (*buildContent)(Node& root)) {
    return {std::move(name), [buildContent](Node& root) {
                // The layer below starts `kBehindNotch` above the page, so the content's top inset
                // adds that height back and the content begins exactly one header height below the
                // page's top.
                Widget content = Widget("Content").Fill({0, kHomeHeadHeight + kBehindNotch, 0, kTabBarHeight});
                if (buildContent) buildContent(content.GetNode());
                Layer(Background("kit/page"), std::move(content)).Fill({0, -kBehindNotch, 0, 0}).Clipped().AddTo(root);
            }};
}

// Doesn't go through `Page`, so the home page gets neither the shared background nor the insets
// for header and tab bar.
void BuildMiddlePage(Node& root) {
    root.Add<Mask>();
    BuildHomePage(root);
}

// The position here is the page index, so the order has to match `TabType` and the order in which
// `TabBar` adds its tabs.
std::vector<Template> Pages() {
    return {
        Page("ShopPage", BuildShopPage),        Page("InboxPage", BuildInboxPage),
        {"HomePage", BuildMiddlePage},          Page("TeamPage", BuildTeamPage),

        Page("RankPage", BuildLeaderBoardPage),
    };
}

/// An icon on a pill with a figure and a plus. Parts: "Icon" and "Text".
Widget Counter(std::string icon, Callback<> onClick) {
    // Of the 400 units of width, the figure keeps 400 - 122 - 100 = 178 between the icon and the
    // plus.
    return Tappable(std::move(onClick))
        .Size(400, 120)
        .Holding(Pill(350, 84).At(10, 0), Icon(std::move(icon), 116).Pin(Edge::kLeft),
                 Figure({}, 52).Fill({122, 0, 100, 0}),
                 Plate("kit/square_go", 86, 92).Pin(Edge::kRight, -4, -3).Holding(Icon("glyph/plus", 50).At(0, 5)));
}

/// Without `onCoins` the coin counter turns to the shop page.
Widget Head(Ref<Node>& coinIcon, Callback<> onCoins = {}) {
    Widget bar = Widget("Head").Pin(Edge::kTop).SpanWidth().Height(kHomeHeadHeight).With<FixHeadLayout>();
    auto& head = bar.GetNode().Add<HomeHead>();
    // An empty `onCoins` tests false, and the tap then goes to `HomeHead`.
    return std::move(bar).Holding(
        Counter("icon/coin", onCoins ? onCoins : Bind<&HomeHead::OnCoinsClick>(head))
            .Pin(Edge::kBottomLeft, 28, 6)
            .Wire("Icon", coinIcon)
            .Wire("Text", head.coinText),
        Counter("icon/heart", Bind<&HomeHead::OnLeftClick>(head))
            .Pin(Edge::kBottomLeft, 466, 6)
            .Wire("Text", head.leftTimeText)
            .Holding(
                Figure({}, 54, Theme::InkOn(Tone::Alert)).Width(80).CenterOn(Edge::kLeft, 58, 4).Into(head.leftText))
            .Into(head.leftObj),
        IconButton("glyph/gear", Tone::Plain, Bind<&HomeHead::OnSettingClick>(head), 112)
            .Pin(Edge::kBottomRight, -30, 4));
}

Widget Tab(HomeLayout& layout, std::string name, std::string icon, std::string title, Widget badge = Group()) {
    // This tab joins `tabItems` only at the end of the function, so the size before that is its
    // own index: 0 for the first, 4 for the fifth.
    const int index = static_cast<int>(layout.tabItems.size());
    Widget button = Tappable({layout, [&layout, index] { layout.PressToIndex(index); }});
    auto& tab = button.GetNode().Add<TabItem>();
    // Both states get the same picture, so selecting a tab changes the icon's place and scale but
    // not its image.
    tab.selectedSprite = tab.normalSprite = icon;
    return std::move(button)
        .Named(std::move(name))
        .Height(kTabBarHeight)
        .Flexible(HomeLayout::tabItemW)
        .Holding(Icon(icon, 128).Into(tab.icon).Holding(std::move(badge).Hidden()),
                 Group().At(0, 62).Scaled(1.3f).Into(tab.selectedT),
                 Label(std::move(title), 48, Theme::InkOn(Tone::Plain)).Width(260).At(0, -52).Into(tab.title).Hidden())
        .Into(layout.tabItems);
}

Widget TabBar(HomeLayout& layout) {
    Widget bar = Widget("TabBar").Pin(Edge::kBottom).SpanWidth().Height(kTabBarHeight);
    auto& badges = bar.GetNode().Add<HomeBadgeManager>();
    layout.badgeManager = badges;
    bar.Add(Background("kit/footer").Blocking());
    // The width is only a start, since `FitToScreen` sets it for the real screen and keeps the
    // height. The 34 extra units stand out above the bar.
    bar.Add(
        Plate("kit/tab_on", HomeLayout::tabSelectItemW, kTabBarHeight + 34).Pin(Edge::kBottom).Into(layout.selectBg));

    // One after the other, because each tab takes the next index.
    Widget tabs = Row(0).Fill();
    tabs.Add(Tab(layout, "shopTab", "icon/shop", "Shop", Badge().Into(badges.shopBadge)));
    // The badge is wired twice, once as the thing to show or hide and once for its text. The shop
    // badge has no text to wire.
    tabs.Add(Tab(layout, "inboxTab", "icon/inbox", "Inbox", Badge().Into(badges.inboxBadge).Into(badges.inboxText)));
    tabs.Add(Tab(layout, "homeTab", "icon/home", "Home"));
    tabs.Add(Tab(layout, "teamTab", "icon/team", "Team", Badge().Into(badges.teamBadge).Into(badges.teamText)));
    tabs.Add(Tab(layout, "rankTab", "icon/rank", "Rank"));
    return std::move(bar).Holding(std::move(tabs));
}

Widget Pager(HomeLayout& layout) {
    // Fills `layout.layoutGroup`, which the scroll view takes as its content just below.
    Widget pager = Layer(Row(0).Pin(Edge::kLeft).Into(layout.layoutGroup)).Named("Pager").Clipped();
    auto& scroll = pager.GetNode().Add<ScrollView>();
    scroll.content = layout.layoutGroup->GetNode();
    scroll.horizontal = true;
    // Where the pages come to rest is decided by `HomeLayout` when the drag ends. Inertia would go
    // on moving the scroll against that slide.
    scroll.vertical = scroll.inertia = scroll.elastic = false;
    layout.scroll = scroll;
    return std::move(pager).With<PagerDrag>(layout);
}

/// The classic layout's way to the shop and to the leaderboard, where the team layout has its tabs.
Widget CornerButton(std::string icon, std::string caption, Callback<> onClick, float side) {
    // `side` is -1 for the left and 1 for the right, which puts the button 430 units from the
    // middle.
    return IconButton(std::move(icon), Tone::Plain, std::move(onClick), 170)
        .CenterOn(Edge::kBottom, side * 430, kTabBarHeight - 20)
        .Holding(Label(std::move(caption), 42, Theme::kOnDark).Width(200).CenterOn(Edge::kBottom, 0, 4));
}

}  // namespace

void BuildTeamHome(Node& root) {
    auto& layout = root.Add<HomeLayout>();
    layout.pages = Pages();
    // The pages begin below the notch, so this strip gives the area above them its colour.
    Wash(Theme::Bottom(Tone::Plain)).Pin(Edge::kTop).SpanWidth().Height(kBehindNotch).AddTo(root);
    Pager(layout).AddTo(root);
    Head(layout.propMoveTargetTransform).Into(layout.head).AddTo(root);
    // `Head` has just filled this reference with the coin icon, so the name can't be set any
    // earlier.
    layout.propMoveTargetTransform->name = "CoinBG";
    TabBar(layout).AddTo(root);
    Group().Named("Rewards").Into(layout.propBornTransform).AddTo(root);
}

void BuildClassicHome(Node& root) {
    // Has to come first: the `Extras` node is looked up in what this call has built, and the
    // result is used without a check.
    HomeUI& home = BuildHomePage(root);
    Node& extras = *root.Find("Extras");
    extras.SetPivot(Edge::kBottom);
    // With the pivot at the bottom, taking off the notch height lowers the top edge and leaves the
    // bottom, where the corner buttons sit, in place.
    extras.SetSizeDelta({0, -NotchHeight() / Screen::Scale()});
    CornerButton("icon/shop", "Shop", Bind<&HomeUI::OnShopClick>(home), -1).AddTo(extras);
    CornerButton("icon/rank", "Rank", Bind<&HomeUI::OnLeaderboardClick>(home), 1).AddTo(extras);
    // This layout has no shop page to turn to, so the coin counter opens the shop as a popup.
    Head(home.coinsMoveTarget_old, Bind<&HomeUI::OpenShopPopup>(home)).AddTo(root);
    Group().Named("Rewards").Into(home.coinAnimBorn_old).AddTo(root);
}

}  // namespace orvandel
