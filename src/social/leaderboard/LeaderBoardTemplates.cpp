/*
 * Builds the rank page, its two panels and their rows as widget trees, and ties the parts to the
 * fields of the components that drive them. The page receives the panels as templates and creates
 * them after its first successful fetch. Each panel in turn receives a row template, so rows are
 * built one by one as they are needed. The popup for developers does without the page and opens a
 * player panel directly.
 */
#include "social/leaderboard/LeaderBoardPanels.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/standings/StandingsLook.h"
#include "teams/page/TeamWidgets.h"

namespace orvandel {
namespace {

using namespace Standings;

// Both kinds of row use these insets, so player and team names line up.
constexpr float kNameLeft = 256, kNameRight = 200;
// The list starts this far down, which leaves the strip above it to the World and country buttons.
constexpr float kSwitchHeight = 140;

// Returns the plate before it joins the root, so that the caller can add its own parts first. Both
// texts share one centre line across, with the label above the figure.
Widget LevelRow(Node& root, LeaderBoardRow& row) {
    // The row takes the click itself, for its place; the button makes it sound like any other.
    root.Add<Button>();
    return RowPlate(root, row).Holding(Label("Level", Theme::kSmallText, Theme::kFaintOnPaper)
                                           .Width(160)
                                           .CenterOn(Edge::kRight, -104, 32)
                                           .Into(row.levelStaticText),
                                       RowFigure(50).Width(160).CenterOn(Edge::kRight, -104, -16).Into(row.levelText));
}

// Holds two alternatives, of which SetAttritubre shows one: a name with the team's name below it,
// or a name alone. In the second, noTeamGo is the node of the text itself.
void BuildMemberRow(Node& root) {
    auto& row = root.Add<LeaderBoard_Member>();
    LevelRow(root, row)
        .Holding(Emblem(Icon({}, 84).Into(row.flagImage)),
                 Layer(Name(kNameLeft, kNameRight, true).Into(row.nameText_team),
                       LowerLine(PlayerText(0, Theme::kSmallText, Theme::kFaintOnPaper), kNameLeft, kNameRight)
                           .Into(row.teamText))
                     .Into(row.teamGo),
                 Name(kNameLeft, kNameRight).Into(row.nameText_noTeam).Into(row.noTeamGo))
        .AddTo(root);
}

void BuildTeamRow(Node& root) {
    auto& row = root.Add<LeaderBoard_Team>();
    LevelRow(root, row)
        .Holding(Emblem(TeamBadgeIcon(104).Into(row.flag)), Name(kNameLeft, kNameRight).Into(row.teamNameText))
        .AddTo(root);
}

void BuildSeparator(Node& root) {
    // RowList stacks rows by the height of their root, so a root without one would be overlapped
    // by the next row.
    root.SetSizeDelta({0, 60});
    Icon("glyph/dots", 90).AddTo(root);
}

// The bubble starts hidden and appears through SetPosition, which also picks the sprite and
// changes the padding of this column to keep the button clear of the tail.
Widget Bubble(LeaderBoardPanelBase& panel) {
    Widget widget = Column(0).Named("ViewTeam").Size(400, 226).Aligned(Edge::kTop);
    Node& node = widget.GetNode();
    auto& bubble = node.Add<Leaderboard_ViewTeam>();
    // Both names must be set before the first SetPosition; the image below starts with one of
    // them.
    bubble.kickUpSprite = "kit/bubble_up";
    bubble.kickDownSprite = "kit/bubble_down";
    node.Add<Image>(bubble.kickUpSprite).blocksPointer = true;
    return std::move(widget)
        .Holding(PushButton("View Team", Tone::Go, {}, 44).Size(336, 120).Named("viewTeamButton").Into(bubble.button))
        .Into(bubble._verticalLayoutGroup)
        .Into(panel._leaderboardViewTeam)
        .Hidden();
}

void FillPanel(Node& root, LeaderBoardPanelBase& panel, Template row, std::string emptyTerm) {
    root.SetAnchors({0, 0}, {1, 1});
    panel.rowTemplate = std::move(row);
    panel.separatorTemplate = {"Separator", BuildSeparator};
    Widget list = List().Fill({30, kSwitchHeight, 30, 0}).Into(panel.content);
    // Goes through panel.content, which the line above has just set, so the two cannot trade
    // places.
    list.Add(EmptyNote(std::move(emptyTerm)).Into(panel.content->emptyNote));
    // The country button gets no caption here. Its two texts are wired to the panel instead, which
    // can then name the country in both.
    Layer(Row(16, AreaButton("World", 420).As<&LeaderBoardPanelBase::worldButton>(panel),
              AreaButton({}, 420)
                  .As<&LeaderBoardPanelBase::countryButton>(panel)
                  .Wire("Text", panel.countryText1)
                  .Wire("DarkText", panel.countryText2))
              .Pin(Edge::kTop, 0, -12),
          std::move(list), Bubble(panel))
        .AddTo(root);
}

void BuildPlayerPanel(Node& root) {
    // The component joins the root first, because FillPanel writes the parts into its fields.
    FillPanel(root, root.Add<PlayerLeaderBoardPanel>(), {"PlayerRow", BuildMemberRow}, "No players here yet.");
}

void BuildTeamPanel(Node& root) {
    FillPanel(root, root.Add<TeamLeaderBoardPanel>(), {"TeamRow", BuildTeamRow}, "No teams here yet.");
}

}  // namespace

void BuildLeaderBoardPage(Node& root) {
    auto& page = root.Add<LeaderBoardSystemPanel>();
    // The order is that of PanelType, here and in tabButtons below: index 0 is Player and 1 is
    // Teams. A swap in one of them would light the wrong tab.
    page.panelTemplates = {Template{"PlayerPanel", BuildPlayerPanel}, Template{"TeamPanel", BuildTeamPanel}};
    Layer(SubTabBar().Holding(
              TabButton("Players").As<&LeaderBoardSystemPanel::playerButton>(page).Into(page.tabButtons[0]),
              TabButton("Teams").As<&LeaderBoardSystemPanel::teamButton>(page).Into(page.tabButtons[1])),
          Layer().Fill({0, kSubTabBarHeight, 0, 0}).Into(page.content),
          Layer(NotePlate(FailedNote(kNoConnection))).Blocking().Hidden().Into(page.errorPanel),
          LoadingVeil().Into(page.loading))
        .AddTo(root);
}

void BuildLeaderBoardPopup(Node& root, Callback<> onClose) {
    // Kept in a variable so that the panel can be opened before it moves into the layer below;
    // after that move it must not be used.
    Widget panel("PlayerPanel");
    BuildPlayerPanel(panel.GetNode());
    // No tab opens the panel here, so it is done by hand.
    panel.GetNode().Get<LeaderBoardPanelBase>()->OnPanelOpen();
    Layer(Background("kit/page").Blocking(), std::move(panel).Fill({0, 190, 0, 0}),
          PageHeader("Leaderboard")
              .Holding(CloseButton(std::move(onClose)).Named("closeButton").Pin(Edge::kRight, -30, 8)))
        .AddTo(root);
}

}  // namespace orvandel
