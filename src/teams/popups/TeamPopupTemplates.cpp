/*
 * Builds the widget trees of the team popups. A Build function first adds the popup's component to
 * the root, then composes a dialog whose helpers store the widgets they make in the component's
 * Ref fields, and last adds that dialog to the root. The four questions about a member share one
 * layout, and the two team sheets share another. The popups use these fields without testing them,
 * so a widget that a popup touches has to be wired here.
 */
#include "teams/list/TeamFormWidgets.h"
#include "teams/members/Team_Mumber.h"
#include "teams/popups/ConfirmPopups.h"
#include "teams/popups/TeamInputPopups.h"
#include "teams/popups/TeamSheets.h"

namespace orvandel {
namespace {

constexpr float kSheetWidth = 1040;
// Three fact tiles fill this width exactly: 3 * 286 plus two gaps of 16 is 890. Change it together
// with the tile width in Fact and the grid in Sheet.
constexpr float kSheetContentWidth = 890;

/// Covers a dialog's paper and leaves its close button free.
Widget PaperVeil(Ref<Node>& field) { return LoadingVeil().Fill({32, 96, 32, 62}).Into(field); }

// A template because LeaveTeam is no MemberConfirmPopup: the popup just needs noButton and
// yesButton fields.
template <class Popup>
Widget YesAndNo(Popup& popup, Tone yes) {
    return Row(30, PushButton("No", Tone::Plain).Width(380).template As<&Popup::noButton>(popup),
               PushButton("Yes", yes).Width(380).template As<&Popup::yesButton>(popup));
}

// Takes the base class, since text, buttons and veil are declared there. The paragraph is built
// empty, as its wording depends on the member that Init receives. MemberConfirmPopup has no close
// button field, hence Dialog and not ClosableDialog.
void BuildQuestion(Node& root, MemberConfirmPopup& popup, std::string title, std::string icon, Tone yes) {
    Dialog({.title = std::move(title)}, Well(260).Holding(Icon(std::move(icon), 200)),
           Paragraph({}, kDialogContentWidth, 52).Into(popup.text), YesAndNo(popup, yes))
        .Wearing(PaperVeil(popup.loading))
        .AddTo(root);
}

Widget Fact(std::string term, Ref<Text>& value) {
    Widget tile =
        Well(128, 286).Holding(Label(std::move(term), Theme::kSmallText, Theme::kFaintOnPaper).Width(262).At(0, 28),
                               PlayerText(262, 44).At(0, -24).Into(value));
    // Has to follow the building of the tile, because Into is what fills value. The dash stands
    // until ShowFacts replaces it, so the join sheet shows it while the team is being fetched and
    // after a failed fetch.
    value->SetText("-");
    return tile;
}

Widget Description(Ref<Text>& field) {
    // Built hidden, and ShowFacts switches it on for a team that has a description. Into must run
    // before the style is read through field.
    Widget text = PlayerText(kSheetContentWidth, 40).Hidden().Into(field);
    TextStyle style = field->Style();
    // Starts from the style the text already has, so that wrapping is the one thing that changes.
    style.wrap = true;
    field->SetStyle(style);
    return std::move(text).Height(104);
}

Widget BadgeAndName(Ref<TeamBadge>& badge, Ref<Text>& name) {
    return Row(26, TeamBadgeIcon(160).Into(badge), PlayerText(0, 62).Into(name));
}

// Returns the dialog still open for more content: both callers add their own part below the facts
// with a further Holding.
Widget Sheet(TeamSheet& sheet, std::string title) {
    return ClosableDialog({.title = std::move(title), .width = kSheetWidth, .spacing = 22}, sheet.closeButton)
        .Holding(BadgeAndName(sheet.flagImage, sheet.teamNameText), Description(sheet.descText),
                 Grid(3, 16, Fact("Members", sheet.mumberText), Fact("Team Level", sheet.teamLevelText),
                      Fact("Weekly Helps", sheet.teamHelpsText), Fact("Required Level", sheet.requiredLevelText),
                      Fact("Team Type", sheet.typeText), Fact("Country", sheet.countryText)));
}

}  // namespace

void BuildKickMember(Node& root) {
    BuildQuestion(root, root.Add<KickMemberPopup>(), "Kick", "icon/warning", Tone::Alert);
}

void BuildPromoteMember(Node& root) {
    BuildQuestion(root, root.Add<PromoteMemberPopup>(), "Promote", "icon/crown", Tone::Go);
}

void BuildDeomoteMember(Node& root) {
    BuildQuestion(root, root.Add<DeomoteMemberPopup>(), "Demote", "icon/avatar", Tone::Alert);
}

void BuildChangeCoLeader(Node& root) {
    BuildQuestion(root, root.Add<ChangeCoLeader>(), "Co-leader", "icon/crown", Tone::Go);
}

void BuildLeaveTeam(Node& root) {
    auto& popup = root.Add<LeaveTeam>();
    // The wording is fixed, so unlike the member questions its paragraph needs no Ref in the
    // popup.
    ClosableDialog({.title = "Leave Team"}, popup.closeButton)
        .Holding(Well(380).Holding(Picture("art/team_friends").Size(510, 340)),
                 Paragraph("Do you really want to leave your team?", kDialogContentWidth, 52),
                 YesAndNo(popup, Tone::Alert))
        .Wearing(PaperVeil(popup.loading))
        .AddTo(root);
}

void BuildJoinTeam(Node& root) {
    auto& popup = root.Add<JoinTeam>();
    // ShowMembers makes the member rows from this template, so it must be set before an answer
    // arrives.
    popup.rowTemplate = MemberRowTemplate();
    Sheet(popup, "Team Info")
        .Holding(Well(580, kSheetContentWidth)
                     .Holding(ScrollList(10).Fill({12, 6, 12, 6}).Wire("Content", popup.content),
                              FailedNote("Connection failed. Please try again later.", {}, Theme::kOnPaper)
                                  .Hidden()
                                  .Into(popup.failedNote)),
                 PushButton("Join", Tone::Go).As<&JoinTeam::joinButton>(popup))
        .Wearing(PaperVeil(popup.Loading))
        .AddTo(root);
}

void BuildMyTeamInfo(Node& root) {
    auto& popup = root.Add<MyTeamInfo>();
    // Has no veil, because this sheet sends no request of its own: it shows what the page already
    // holds.
    Sheet(popup, "My Team")
        .Holding(Gap(4), Row(30, PushButton("Leave", Tone::Alert).Width(400).As<&MyTeamInfo::leaveButton>(popup),
                             PushButton("Edit", Tone::Go).Width(400).As<&MyTeamInfo::updateButton>(popup)))
        .AddTo(root);
}

void BuildTeamEditPopup(Node& root) {
    auto& popup = root.Add<TeamEditPopup>();
    ClosableDialog({.title = "Edit Team"}, popup.closeButton)
        .Holding(BadgeAndName(popup.flagImage, popup.teamNameText),
                 FormLine("Description", DescriptionBox().As<&TeamEditPopup::descInput>(popup)), TeamTypeLine(popup),
                 RequiredLevelLine(popup, StepButton("left").As<&TeamEditPopup::requiredLevelLeft>(popup),
                                   StepButton("right").As<&TeamEditPopup::requiredLeveRight>(popup)),
                 PushButton("Save", Tone::Go).As<&TeamEditPopup::saveButton>(popup))
        .Wearing(PaperVeil(popup.loading))
        .AddTo(root);
}

void BuildTeamInputPopup(Node& root) {
    // More than the 12 characters a name may have. This limits typing alone, while the rules for a
    // name are applied in PressOK.
    constexpr int kMostTyped = 20;
    auto& popup = root.Add<TeamInputPopup>();
    // Close and OK are bound right here, which is why TeamInputPopup has no button fields and its
    // OnCreate subscribes to nothing.
    Dialog({.title = "Nickname", .onClose = Bind<&TeamInputPopup::PressClose>(popup)}, Icon("icon/avatar", 220),
           Paragraph("What should your teammates call you?", kDialogContentWidth),
           TextBox("3 to 12 letters or digits", 700, kMostTyped, 120).As<&TeamInputPopup::input>(popup),
           PushButton("OK", Tone::Go, Bind<&TeamInputPopup::PressOK>(popup)))
        .Wearing(PaperVeil(popup.loadingView))
        .AddTo(root);
}

}  // namespace orvandel
