/*
 * Builds the inbox page: a scrolled list of gifts, a head with the button that collects them all,
 * and the status views that lie over both. The page component is added first, as the other parts
 * bind to it. Cells aren't made here; the page receives a template for them.
 */
#include "teams/inbox/InboxView.h"
#include "teams/page/TeamWidgets.h"

namespace orvandel {
namespace {

constexpr float kHeadHeight = 210;

// The tip and freeze icons share one place, and so do the two captions. None of them is hidden
// here, so the choice is left to InboxCell.
void BuildCell(Node& root) {
    auto& cell = root.Add<InboxCell>();
    const auto caption = [](std::string term) {
        return Label(std::move(term), 40, Theme::kFaintOnPaper).Fill({196, 92, 330, 28}).Aligned(Edge::kLeft);
    };
    // In the 186 units of a row the name takes 18 to 90 and the caption 92 to 158. Their right
    // inset of 330 clears the button, which reaches 26 + 280 = 306.
    ListRow(186)
        .Holding(Well(140, 140)
                     .Pin(Edge::kLeft, 26, 4)
                     .Holding(Icon("icon/tip", 112).Into(cell.tipIcon), Icon("icon/freeze", 112).Into(cell.freezeIcon)),
                 PlayerText(0, 52).Fill({196, 18, 330, 96}).Aligned(Edge::kLeft).Into(cell.nameText),
                 caption("Sent you a tip booster!").Into(cell.descTip),
                 caption("Sent you a freeze booster!").Into(cell.descFreeze),
                 PushButton("Collect", Tone::Go, Bind<&InboxCell::PressGet>(cell), 50)
                     .Size(280, 130)
                     .Pin(Edge::kRight, -26, 0))
        .AsContentOf(root);
}

Widget Head(InboxView& inbox) {
    return TeamBanner(kHeadHeight - 20)
        .At(0, -20)
        .Holding(
            Icon("icon/inbox", 140).Pin(Edge::kLeft, 30),
            Label("Inbox", Theme::kTitleText, Theme::kOnDark).Width(420).Pin(Edge::kLeft, 192, 2).Aligned(Edge::kLeft),
            PushButton("Collect All", Tone::Gold, Bind<&InboxView::PressGetAll>(inbox), 52)
                .Size(390, 136)
                .Pin(Edge::kRight, -26, -2));
}

Widget Pictured(std::string art, std::string term) {
    return Column(36, Picture(std::move(art)).Size(780, 520), Paragraph(std::move(term), 860, 54, Theme::kOnDark));
}

Widget Statuses(InboxView& inbox) {
    // Into has to run before the next line, which reads inbox.statusView. The children come after
    // that, because ViewFor supplies the references that they fill.
    Widget layer = Layer().Named("Status").With<InboxStatusView>().Into(inbox.statusView);
    InboxStatusView& status = *inbox.statusView;
    return std::move(layer).Holding(
        Pictured("art/team_friends", "Join a team to receive boosters from your teammates!")
            .Holding(Gap(10), PushButton("Find a Team", Tone::Go, Bind<&InboxView::PressGoTeam>(inbox)))
            .Into(status.ViewFor(InboxStatus::NoTeam)),
        LoadingNote().Into(status.ViewFor(InboxStatus::Loading)),
        FailedNote("Connection failed. Please try again later.").Into(status.ViewFor(InboxStatus::Failed)),
        Pictured("art/mailbox", "No gifts yet. Ask your team for boosters!")
            .Into(status.ViewFor(InboxStatus::NoResult)));
}

}  // namespace

void BuildInboxPage(Node& root) {
    auto& inbox = root.Add<InboxView>();
    inbox.inboxCell = {"InboxCell", BuildCell};
    // The head's height is also the list's upper inset, so both follow kHeadHeight. The statuses
    // come last and are drawn on top.
    Layer(ScrollList().Fill({30, kHeadHeight, 30, 0}).Wire("Content", inbox.content), Head(inbox).Into(inbox.headObj),
          Statuses(inbox))
        .AddTo(root);
}

}  // namespace orvandel
