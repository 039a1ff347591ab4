/*
 * Builds the team list, the search, the founding form and the badge chooser as widget trees. A
 * builder adds the component to the root first, then lets Into, As and Wire put the widgets into
 * its fields, which the component's methods later dereference. A field that is left out here would
 * therefore be empty when it is used. Both lists share TeamRow, and the lines of the form come
 * from the helpers in the middle.
 */
#include "teams/list/TeamFormWidgets.h"
#include "teams/list/TeamListPanels.h"
#include "teams/list/Team_CreatTeamPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

constexpr float kControlWidth = 480;
constexpr float kSearchBarHeight = 150;

void BuildTeamRow(Node& root) {
    auto& row = root.Add<TeamList_Team>();
    // The offsets depend on each other. The name starts at 184, past the badge's end at 24 + 136 =
    // 160, and stops 300 before the right edge, where the button needs 26 + 250 = 276. Below it,
    // the figure ends at 248 + 150 = 398, just before the pill at 410.
    ListRow(176)
        .Holding(TeamBadgeIcon(136).Pin(Edge::kLeft, 24, 4).Into(row.teamIcon),
                 PlayerText(0, 54).Fill({184, 16, 300, 92}).Aligned(Edge::kLeft).Into(row.nameText),
                 Icon("icon/avatar", 54).Pin(Edge::kLeft, 184, -34),
                 Figure({}, 42, Theme::kFaintOnPaper)
                     .Width(150)
                     .Pin(Edge::kLeft, 248, -34)
                     .Aligned(Edge::kLeft)
                     .Into(row.teamMumberText),
                 Plate("kit/pill", 250, 58)
                     .Tinted(Theme::Bottom(Tone::Bonus))
                     .Pin(Edge::kLeft, 410, -34)
                     .Holding(Label("Pending", Theme::kSmallText, {kWhite}).Fill({20, 0, 20, 0}))
                     .Into(row.waittingGo),
                 PushButton("Join", Tone::Go, {}, 52)
                     .Size(250, 126)
                     .Pin(Edge::kRight, -26, 0)
                     .As<&TeamList_Team::joinButton>(row))
        .AsContentOf(root);
}

Template TeamRow() { return {"TeamList_Team", BuildTeamRow}; }

// The value's 230 must fit between the buttons: two of 108 leave 480 - 216 = 264.
Widget Stepper(Ref<Text>& value, Widget down, Widget up) {
    return Group(Well(96, kControlWidth - 100), Label({}, 48).Width(230).Into(value), std::move(down).Pin(Edge::kLeft),
                 std::move(up).Pin(Edge::kRight))
        .Size(kControlWidth, 116);
}

// The filter looks for the InputField on its own node, so `box` must carry the field on its
// outermost node.
Widget FilteredBox(Widget box) { return std::move(box).With<TeamInputLimit>(); }

}  // namespace

Widget FormLine(std::string term, Widget control) {
    // Read before `control` is moved into the group. The line grows with its control, so a tall
    // description box gets a tall line.
    const float height = control.GetNode().Size().y;
    return Group(Label(std::move(term)).Size(300, 110).Pin(Edge::kTopLeft).Aligned(Edge::kLeft),
                 std::move(control).Pin(Edge::kRight))
        .Size(kDialogContentWidth, height);
}

Widget StepButton(const std::string& glyph) { return IconButton("glyph/" + glyph, Tone::Plain, {}, 108); }

Widget DescriptionBox() {
    return FilteredBox(
        CountedTextBox("About your team", kControlWidth, static_cast<int>(TeamManager::kLongestDescription), 280));
}

Widget TeamTypeLine(TeamTermsForm& form) {
    return FormLine("Team Type",
                    Stepper(form.teamTypeText, StepButton("left").As<&TeamTermsForm::teamTypeButton1>(form),
                            StepButton("right").As<&TeamTermsForm::teamTypeButton2>(form)));
}

// The buttons come ready-made because their fields belong to the screen and not to TeamTermsForm,
// unlike the two that TeamTypeLine wires itself.
Widget RequiredLevelLine(TeamTermsForm& form, Widget down, Widget up) {
    return FormLine("Required Level", Stepper(form.limitLevelText, std::move(down), std::move(up)));
}

void BuildTeamListPanel(Node& root) {
    auto& panel = root.Add<Team_TeamListPanel>();
    panel.rowTemplate = TeamRow();
    // The note starts hidden, so the page does not claim that there are no teams before an answer
    // has come.
    Layer(ScrollList().Fill({30, 0, 30, 0}).Wire("Content", panel.contentTransform),
          EmptyNote("No teams yet. Why not create one?").Hidden().Into(panel.emptyNote))
        .AddTo(root);
}

void BuildSearchTeamPanel(Node& root) {
    using Panel = Team_SearchTeamPanel;
    auto& panel = root.Add<Panel>();
    panel.rowTemplate = TeamRow();
    // The text has the length limit of a team name, but not the character filter of the founding
    // form. The list begins at kSearchBarHeight, right below the bar.
    Layer(Row(16, TextBox("Enter a team name", 785, TeamManager::kLongestName, 116).As<&Panel::searchInput>(panel),
              IconButton("glyph/close", Tone::Alert).As<&Panel::clearButton>(panel),
              IconButton("glyph/search", Tone::Go).As<&Panel::searchButton>(panel))
              .Height(kSearchBarHeight)
              .Pin(Edge::kTop),
          ScrollList().Fill({30, kSearchBarHeight, 30, 0}).Wire("Content", panel.contentTrans))
        .AddTo(root);
}

void BuildCreatTeamPanel(Node& root) {
    using Panel = Team_CreatTeamPanel;
    auto& panel = root.Add<Panel>();
    // The panel is itself a TeamTermsForm, so it can be passed to the lines directly. The button
    // prints the same kPrice that CreateTeam compares with the player's coins.
    Column(40,
           Row(70, TeamBadgeIcon(250).Into(panel.teamLogoImage),
               PushButton("Browse", Tone::Plain, {}, 54).Size(360, 140).As<&Panel::browseButton>(panel)),
           FormLine("Team Name", FilteredBox(TextBox("Enter a name", kControlWidth,
                                                     static_cast<int>(TeamManager::kLongestName), 110))
                                     .As<&Panel::teamNameInput>(panel)),
           FormLine("Description", DescriptionBox().As<&Panel::descriptionInput>(panel)), TeamTypeLine(panel),
           RequiredLevelLine(panel, StepButton("left").As<&Panel::LeftLevelButton>(panel),
                             StepButton("right").As<&Panel::righLeveltButton>(panel)),
           PushButton(
               Row(28, Label("Create", Theme::kButtonText, Theme::InkOn(Tone::Go)),
                   IconFigure("icon/coin", std::to_string(Panel::kPrice), Theme::kButtonText, Theme::InkOn(Tone::Go))),
               Tone::Go)
               .Width(640)
               .As<&Panel::createButton>(panel))
        .Padded({100, 60, 100, 70})
        .Over(Background("kit/row"))
        .At(0, 20)
        .AddTo(root);
}

void BuildSelectTeamLogo(Node& root) {
    constexpr int kColumns = 6;
    auto& chooser = root.Add<SelectTeamLogoPanel>();
    Widget badges = Grid(kColumns, 10).Into(chooser.buttonHolder);
    // The order of the buttons matters, because SelectTeamLogoPanel derives the badge from a
    // button's position: Badge0 stands for 36 and Badge35 for 71. Buttons whose badge has no
    // sprite are removed there, so the grid may hold more buttons than there are badges.
    for (int i = 0; i < kColumns * kColumns; ++i)
        badges.Add(Tappable().Named("Badge" + std::to_string(i)).Size(138, 146).Holding(TeamBadgeIcon(138)));
    ClosableDialog({.title = "Team Badge", .width = 1030}, chooser.closeButton).Holding(std::move(badges)).AddTo(root);
}

}  // namespace orvandel
