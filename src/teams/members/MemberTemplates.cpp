/*
 * Builds the member row, the menu for a chosen member and the panel of the player's own team, and
 * wires them into their components. A row holds two complete looks on the same spot, both made by
 * RowLook with different inks, and Team_Mumber shows one of them. BuildMyTeamPanel stacks banner,
 * list, menu and loading veil in one layer. Their order matters, since the menu has to lie over
 * the rows and the veil over both.
 */
#include "teams/members/Team_Mumber.h"
#include "teams/members/Team_MyTeamPanel.h"
#include "teams/page/TeamWidgets.h"

namespace orvandel {
namespace {

constexpr float kHeaderHeight = 210;
constexpr float kRowHeight = 150;

// `strong` colours names, ranks and figures; `faint` colours the captions and the role of a common
// member.
struct RowInks {
    const char* sprite;
    Ink strong, faint;
};
constexpr RowInks kOtherRow{"kit/row", Theme::kOnPaper, Theme::kFaintOnPaper};
constexpr RowInks kOwnRow{"kit/row_own", {Color::Hex(0x2C6418)}, {Color::Hex(0x55883A)}};

/// A name over a role.
Widget Role(std::string term, Ink nameInk, Ink roleInk, Ref<Text>& name) {
    // In a row 150 high, the name takes 12 to 78 and the role 74 to 126. The side insets of 140
    // and 340 keep both clear of the medal, which ends at 74 + 54 = 128, and of the Helps column,
    // which begins 255 + 75 = 330 from the right edge.
    return Group(PlayerText(0, 46, nameInk).Fill({0, 12, 0, 72}).Aligned(Edge::kLeft).Into(name),
                 Label(std::move(term), Theme::kSmallText, roleInk).Fill({0, 74, 0, 24}).Aligned(Edge::kLeft))
        .Fill({140, 0, 340, 0});
}

// `x` is the column's centre, counted from the right edge and negative towards the left. At a
// width of 150, the centres -255 and -98 leave a gap of 7 between the two columns.
Widget Score(std::string term, const RowInks& inks, float x, Ref<Text>& figure) {
    return Group(Label(std::move(term), Theme::kSmallText, inks.faint).Width(150).At(0, 32),
                 Figure({}, 48, inks.strong).Width(150).At(0, -20).Into(figure))
        .CenterOn(Edge::kRight, x);
}

Widget RowLook(const RowInks& inks, Team_Mumber::Look& look) {
    // Medal and rank figure share one place, as do the three roles. Team_Mumber::Fill has to
    // switch them for each row, or they would show through each other.
    return Layer(
        Background(inks.sprite), Icon({}, 108).CenterOn(Edge::kLeft, 74, 4).Into(look.RankingImage),
        Figure({}, 52, inks.strong).Width(100).CenterOn(Edge::kLeft, 74, 4).Into(look.rankText),
        Role("Leader", inks.strong, {Theme::Lip(Tone::Gold)}, look.leaderNameText).Into(look.leader),
        Role("Co-leader", inks.strong, {Theme::Bottom(Tone::Bonus)}, look.coleaderNameText).Into(look.coLeader),
        Role("Member", inks.strong, inks.faint, look.memberText).Into(look.commonMember),
        Score("Helps", inks, -255, look.helpCountText), Score("Level", inks, -98, look.levelText));
}

void BuildMemberRow(Node& root) {
    auto& row = root.Add<Team_Mumber>();
    // In order of rank. The size of this array also decides how many ranks get a medal instead of
    // a number.
    row.rankSprites = {"badge/rank_1", "badge/rank_2", "badge/rank_3"};
    Widget("Row")
        .With<Button>()
        .With<PressPoint>()
        .As<&Team_Mumber::mumberButton>(row)
        .SpanWidth()
        .Height(kRowHeight)
        .Holding(RowLook(kOwnRow, row.myself).Into(row.myselfGo), RowLook(kOtherRow, row.other).Into(row.otherGo))
        .AsContentOf(root);
}

Widget MemberMenu(Team_MyTeamPanel& panel) {
    // These paddings, 73 above and 36 below, and the bubble used further down equal the menu's up
    // pose, so the menu is built in a state that it can also return to.
    Widget column = Column(10).Named("MemberMenu").Padded({26, 73, 26, 36}).Hidden();
    auto& menu = column.GetNode().Add<MyTeam_ChangeState>();
    menu.demoteSprite = Theme::Sprite("button", Tone::Bonus);
    menu.greenSprite = Theme::Sprite("button", Tone::Go);
    menu.kickUpSprite = "kit/bubble_up";
    menu.kickDownSprite = "kit/bubble_down";
    // The two poses swap their paddings. Both add up to 109, so the menu is equally high in
    // either.
    menu.upPose = {.paddingTop = 73, .paddingBottom = 36, .pivot = {0.187f, 0.963f}};
    menu.downPose = {.paddingTop = 36, .paddingBottom = 73, .pivot = {0.187f, 0.06f}};

    const auto caption = [](std::string term, Tone tone) {
        return Label(std::move(term), 52, Theme::InkOn(tone)).Fill({26, 0, 26, 0});
    };
    // The second button carries both captions in one place, and its image is wired too, so that
    // with greenSprite and demoteSprite it can stand for promoting or demoting.
    return std::move(column)
        .Into(menu._verticalLayoutGroup)
        .Over(Background(menu.kickUpSprite).Blocking().Into(menu.bubble))
        .Holding(PushButton("Kick", Tone::Alert, {}, 52).Size(348, 130).As<&Team_MyTeamPanel::kickButton>(panel),
                 PushButton(Layer(caption("Promote", Tone::Go).Into(menu.remoteGo),
                                  caption("Demote", Tone::Bonus).Into(menu.demoteGo)),
                            Tone::Go)
                     .Size(348, 130)
                     .Into(menu.promoteImage)
                     .As<&Team_MyTeamPanel::promoteButton>(panel))
        .Into(panel.selectState);
}

}  // namespace

Template MemberRowTemplate() { return {"Team_Mumber", BuildMemberRow}; }

void BuildMyTeamPanel(Node& root) {
    auto& panel = root.Add<Team_MyTeamPanel>();
    panel.rowTemplate = MemberRowTemplate();
    // The banner is 200 high and the list begins at 210, which leaves a gap of 10.
    Layer(TeamBanner(kHeaderHeight - 10)
              .Holding(TeamBadgeIcon(164).Pin(Edge::kLeft, 26).Into(panel.flagImage),
                       PlayerText(0, 62, Theme::kOnDark)
                           .Fill({210, 20, 300, 100})
                           .Aligned(Edge::kLeft)
                           .Into(panel.myTeamNameText),
                       IconFigure("icon/avatar", {}).Pin(Edge::kLeft, 214, -42).Into(panel.myTeamMumberText),
                       PushButton("Info", Tone::Plain, {}, 52)
                           .Size(250, 130)
                           .Pin(Edge::kRight, -28, -2)
                           .As<&Team_MyTeamPanel::myTeamInfo>(panel)),
          ScrollList(12).Fill({30, kHeaderHeight, 30, 0}).Wire("Content", panel.mumberContent), MemberMenu(panel),
          LoadingVeil().Into(panel.loading))
        .AddTo(root);
}

}  // namespace orvandel
