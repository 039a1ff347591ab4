/*
 * Builds the node tree of the team page and wires its parts into the fields of TeamSystemPanel.
 * The sub-panels are handed over as templates, which the page instantiates itself once a team has
 * been loaded. Tabs, looks and templates are matched by their TeamPanel number, so their slots
 * must agree with that enum.
 */
#include "teams/chat/Team_ChatPanel.h"
#include "teams/list/TeamListPanels.h"
#include "teams/list/Team_CreatTeamPanel.h"
#include "teams/members/Team_MyTeamPanel.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/page/TeamWidgets.h"

namespace orvandel {
namespace {

Widget Tabs(TeamSystemPanel& page) {
    auto& looks = page.buttonCanvasGroups;
    // The tabs stand in another order than the enum, so each look goes into the slot of its
    // TeamPanel value: Chat is second in the bar but takes slot 3, because ChatPanel is 3 and
    // OpenPanel lights the tabs by that number.
    return SubTabBar().Holding(TabButton("Teams").As<&TeamSystemPanel::teamButton>(page).Into(looks[0]),
                               TabButton("Chat").As<&TeamSystemPanel::chatButton>(page).Into(looks[3]),
                               TabButton("My Team").As<&TeamSystemPanel::myTeamButton>(page).Into(looks[4]),
                               TabButton("Search").As<&TeamSystemPanel::searchButton>(page).Into(looks[2]),
                               TabButton("Create").As<&TeamSystemPanel::createButton>(page).Into(looks[1]));
}

Widget LockNote() {
    return Column(
        36, Picture("art/team_friends").Size(840, 560),
        Paragraph("Join a team to share boosters and win rewards together!", 860, 54, Theme::kOnDark),
        Pill(860, 120).Holding(Icon("icon/lock", 130).CenterOn(Edge::kLeft, 50, 4),
                               Label("Teams unlock at level 6", 50, Theme::kGoldOnDark).Fill({130, 0, 50, 0})));
}

/// It lets fingers through, so that a search can be changed while it says that nothing was found.
Widget Statuses(TeamSystemPanel& page) {
    Widget layer = Layer().Named("Status").With<TeamStatusView>().Into(page.statusView);
    // Valid only after the line above, which fills page.statusView.
    TeamStatusView& status = *page.statusView;
    // The lock note alone is not hidden, so it is what the page shows until the first
    // ChangeStatus. Each ViewFor call appends an entry, and the references it returns stay good
    // during the later calls because a deque does not move its elements when it grows at the end.
    return std::move(layer).Holding(
        LockNote().Into(status.ViewFor(TeamStatus::islock)),
        NotePlate(LoadingNote()).Hidden().Into(status.ViewFor(TeamStatus::loading)),
        NotePlate(FailedNote("Connection failed. Please try again later."))
            .Hidden()
            .Into(status.ViewFor(TeamStatus::failed)),
        NotePlate(EmptyNote("No team has that name.")).Hidden().Into(status.ViewFor(TeamStatus::noresult)));
}

Template SubPanel(std::string name, void (*build)(Node& root)) {
    return {std::move(name), [build](Node& root) {
                root.SetAnchors(Edge::kBottomLeft, Edge::kTopRight);
                build(root);
            }};
}

}  // namespace

void BuildTeamPage(Node& root) {
    auto& page = root.Add<TeamSystemPanel>();
    // The order is that of TeamPanel, since InstantiateUI turns the index into the enum value.
    page.panelTemplates = {SubPanel("Team_TeamListPanel", BuildTeamListPanel),
                           SubPanel("Team_CreatTeamPanel", BuildCreatTeamPanel),
                           SubPanel("Team_SearchTeamPanel", BuildSearchTeamPanel),
                           SubPanel("Team_ChatPanel", BuildChatPanel), SubPanel("Team_MyTeamPanel", BuildMyTeamPanel)};
    // The panels leave the height of the tab bar free. The bar itself stays hidden until
    // InstantiateUI shows it.
    Layer(Group().Named("Panels").Fill({0, kSubTabBarHeight, 0, 0}).Into(page.ChildPanelTransform),
          Tabs(page).Hidden().Into(page.buttonsLayer), Statuses(page))
        .AddTo(root);
}

}  // namespace orvandel
