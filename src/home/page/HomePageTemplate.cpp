/*
 * Builds the home page's node tree on a root and fills the Refs of the HomeUI component that it
 * adds there. The helpers return Widgets and bind their parts to HomeUI through As, Wire and Into,
 * while BuildHomePage hangs them on the root from back to front. The order also matters for the
 * data: the guide cover reads the play button, and AutoOpenPopup takes the spin and piggy buttons,
 * so those widgets have to be built first. Which parts are visible is decided later by HomeUI.
 */
#include "home/page/HomePageTemplate.h"

#include "commerce/offers/OfferViews.h"
#include "core/offers/AutoOpenPopup.h"
#include "home/page/HomeGuideCover.h"
#include "home/page/HomeOrnaments.h"
#include "home/page/HomeUI.h"
#include "social/activities/ActivitySystemManager.h"
#include "social/tournament/ActivityManager.h"
#include "widgets/Kit.h"
#include "widgets/SideButton.h"

namespace orvandel {
namespace {

// The band under the header that the chests fill, from -150 to -350. Their row is centred in it at
// -150 - 200 / 2 = -250, and the side columns begin 16 lower, at -366. A change here moves both.
constexpr float kChestRowHeight = 200;

/// Hidden buttons close up.
Widget SideColumn(Vec2 corner, float x) { return Column(18).Pin(corner, x, -kHomeHeadHeight - kChestRowHeight - 16); }

Widget PiggyButton(HomeUI& home) {
    // Both names are kept in HomeUI because RefreshPiggyFull swaps the wired icon between them,
    // and shows or hides the "Full" pill along with it.
    home.PiggyCommonSprite = "icon/piggy";
    home.PiggyFullSprite = "art/piggy_full";
    return SideButton(home.PiggyCommonSprite, Tone::Gold, Bind<&HomeUI::PressPiggy>(home), "Piggy")
        .As<&HomeUI::piggyButton>(home)
        .Wire("Icon", home.piggyImage)
        .Holding(Plate("kit/pill", 120, 52)
                     .Tinted(Theme::Bottom(Tone::Alert))
                     .CenterOn(Edge::kTopRight, -44, -20)
                     .Turned(-14)
                     .Holding(Label("Full", Theme::kSmallText, {kWhite}).Fill({12, 0, 12, 0}))
                     .Into(home.piggyFull));
}

Widget ThemeButton(HomeUI& home) {
    // This cell joins the controller's own list and not HomeUI::lightCells, so the early return in
    // HomeUI::ChangeLight does not touch it.
    LightCell& icon = LightController::Instance().lightCells.emplace_back(
        LightCell{.spriteLight = "icon/sun", .spriteBlack = "icon/moon"});
    return SideButton(icon.spriteLight, Tone::Plain, Bind<&HomeUI::ClickLight>(home), "Theme")
        .As<&HomeUI::lightButton>(home)
        .Wire("Icon", icon.target);
}

Widget MiniGamesButton(HomeUI& home) {
    // The lock and the badge exclude each other: RefreshSmallLock shows the lock up to level 10,
    // and after that the badge until the list has first been opened.
    return SideButton("icon/games", Tone::Bonus, Bind<&HomeUI::PressSmallList>(home), "Games")
        .As<&HomeUI::smallListButton>(home)
        .Holding(Icon("icon/lock", 78).CenterOn(Edge::kTopRight, -40, -30).Into(home.smallListLock),
                 SideBadge().Into(home.partyBadge));
}

/// What the player can buy or win.
Widget LeftColumn(HomeUI& home) {
    Widget column = SideColumn(Edge::kTopLeft, 16);
    column.Add(PiggyButton(home));
    column.Add(OfferSideButton());
    column.Add(SideButton("icon/spin", Tone::Gold, Bind<&HomeUI::PressSpin>(home), "Spin")
                   .As<&HomeUI::spinButton>(home)
                   .Holding(SideBadge().With<RedPointTool>()));
    column.Add(SideButton("icon/no_ads", Tone::Gold, Bind<&HomeUI::OnNoADSClick>(home), "No Ads")
                   .As<&HomeUI::noADSButton>(home));
    column.Add(ThemeButton(home));
    return column;
}

Widget ServerActivityButton(std::string sprite) {
    Widget widget = SideButton(std::move(sprite), Tone::Bonus);
    // The component goes on first because the rest depends on it: the click handler is bound to
    // it, Wire fills its time text, and the callers' As binds a Ref<ActivityButton>.
    auto& activity = widget.GetNode().Add<ActivityButton>();
    widget.GetNode().Get<Button>()->onClick.Subscribe(Bind<&ActivityButton::PressBtn>(activity));
    return std::move(widget).Wire("Text", activity.timeText).Hidden();
}

Widget LocalTournamentButton(HomeUI& home) {
    Widget button = SideButton("art/gift_red", Tone::Bonus, Bind<&HomeUI::PressRank>(home));
    button.Part("Text").Add<ActivityTextTool>();
    // The extra column is what gets shown and hidden. RefreshActivityBtn switches the parent of
    // activityBtn, so without this wrapper it would switch the whole right column.
    return Column(0, std::move(button).As<&HomeUI::activityBtn>(home)).Hidden();
}

/// What the player can take part in.
Widget RightColumn(HomeUI& home) {
    Widget column = SideColumn(Edge::kTopRight, -16);
    column.Add(ServerActivityButton("art/trophy_star").As<&HomeUI::personBattleBtn>(home));
    column.Add(ServerActivityButton("art/chest_team").As<&HomeUI::teamChestBtn>(home));
    column.Add(ServerActivityButton("art/trophy_team").As<&HomeUI::teamBattleBtn>(home));
    column.Add(LocalTournamentButton(home));
    column.Add(MiniGamesButton(home));
    return column;
}

/// A chest before its progress bar. `readyButton` takes the place of the chest's picture when it can be opened.
Widget ChestMeter(const std::string& chest, const std::string& unit, Tone tone, Widget readyButton,
                  Ref<Image>& progress, Ref<Text>& count) {
    // The chest is drawn again here, at 210 instead of 190, because the idle picture is switched
    // off while this button shows.
    readyButton.Add(Sunburst(330));
    readyButton.Add(Icon(chest, 210));
    readyButton.Add(Badge().CenterOn(Edge::kTopRight, -22, -26));
    // The ready button has to stay a direct child of the chest's icon. ShowReady disables the
    // Image on the button's parent, and leaves that node active so that the button itself can
    // still be seen.
    return Plate("kit/rounded", 500, 130)
        .Tinted(Theme::Top(Tone::Chrome).WithAlpha(0.75f))
        .Holding(ProgressBar(tone, 290, 66).At(44, 0).Wire("Fill", progress).Wire("Text", count),
                 Icon(unit, 88).CenterOn(Edge::kRight, -56, 3),
                 Icon(chest, 190).CenterOn(Edge::kLeft, 66, 12).Holding(std::move(readyButton).Fill().Hidden()));
}

Widget Chests(HomeUI& home) {
    return Row(50,
               ChestMeter("art/chest_level", "icon/crown", Tone::Alert,
                          Tappable(Bind<&HomeUI::OnRedTreasureClick>(home)).As<&HomeUI::redTreasureButton>(home),
                          home.levelProgress, home.levelChestText),
               ChestMeter("art/chest_star", "icon/star", Tone::Bonus,
                          Tappable(Bind<&HomeUI::OnPurpleTreasureClick>(home)).As<&HomeUI::purpleTreasureButton>(home),
                          home.starProgress, home.starChestText))
        .CenterOn(Edge::kTop, 8, -kHomeHeadHeight - kChestRowHeight / 2);
}

Widget PlayButton(HomeUI& home) {
    // The pulse scales this outer group, which HomeUI::OnCreate expects to find in
    // playButtonAnimTransform. The caption is empty because RefreshLevelBox writes the level into
    // levelText.
    return Group(PushButton("", Tone::Go, Bind<&HomeUI::PressPlay>(home), 100)
                     .Size(640, 230)
                     .As<&HomeUI::playButton>(home)
                     .Wire("Text", home.levelText))
        .Into(home.playButtonAnimTransform)
        .CenterOn(Edge::kBottom, 0, kPlayButtonY);
}

// `shutOff` is the group around the chests and side columns. The play button lies outside it, and
// is handed over separately, so it must exist before this call. The cover starts hidden, and
// CheckGuide decides whether it appears.
Widget GuideCover(HomeUI& home, CanvasGroup& shutOff) {
    Widget cover = Layer().Named("GuideCover");
    auto& guide = cover.GetNode().Add<HomeGuideCover>();
    guide.parentCanvasGroup = shutOff;
    guide.playBtnTrans = home.playButton->GetNode();
    return std::move(cover)
        .Holding(Group(Icon("icon/hand", 280).Pivot(Edge::kTopLeft).At(190, 10)).Into(guide.helpHand))
        .Into(home.guideCover)
        .Hidden();
}

}  // namespace

HomeUI& BuildHomePage(Node& root) {
    auto& home = root.Add<HomeUI>();
    HomeScenery(home).AddTo(root);
    Ref<CanvasGroup> extras;
    // Fills `extras`, which is dereferenced for the guide cover below, so this layer has to be
    // added before it.
    Layer(Chests(home), LeftColumn(home), RightColumn(home)).Named("Extras").Faded(1).Into(extras).AddTo(root);
    PlayButton(home).AddTo(root);
    GuideCover(home, *extras).AddTo(root);
    // Added last, so that the icons flying to a chest pass in front of the page.
    // OnFirstOpenTreasure hands this node to the animation.
    Group().Named("ChestIcons").Into(home.chestIconsBorn).AddTo(root);

    auto& offers = root.Add<AutoOpenPopup>();
    // Taken over once LeftColumn has bound the buttons; earlier, spinButton would be empty and
    // piggyButton could not be dereferenced.
    offers.luckSpinButton = home.spinButton;
    offers.piggyButton = home.piggyButton->GetNode();
    return home;
}

}  // namespace orvandel
