/*
 * Builds the chat panel and the two templates from which it makes its rows: one for asks and
 * applications, one for plain notices. A chat row holds five looks on top of each other, and
 * Team_ChatItem shows the one that fits its message. The buttons are stored in references without
 * an action; Team_ChatItem and Team_ChatPanel subscribe to them in OnCreate.
 */
#include "teams/chat/Team_ChatItem.h"
#include "teams/chat/Team_ChatPanel.h"
#include "teams/page/TeamWidgets.h"

namespace orvandel {
namespace {

constexpr float kHeaderHeight = 160;
constexpr float kAskBarHeight = 230;
// Left edge of a row's name, caption and progress bar. The picture ends at 26 + 160 = 186, which
// leaves a gap of 22.
constexpr float kTextLeft = 208;

// One entry serves both the row, with its wish, and the ask button, with its request, so the two
// share an icon.
struct Booster {
    const char* icon;
    const char* wish;
    const char* request;
};
constexpr Booster kTip{"icon/tip", "Asks for a tip booster", "Ask for Tip"};
constexpr Booster kFreeze{"icon/freeze", "Asks for a freeze booster", "Ask for Freeze"};

/// Lies on a button's face and shows it without colour.
Widget GreyCover(Widget content) {
    // Fully opaque, so Faded changes nothing to the eye, but the next line needs the CanvasGroup.
    // Only this background is in the grey group; the content is its sibling and keeps its colours.
    Widget cover = Layer(Background("kit/button_go")).Faded(1);
    cover.GetNode().Get<CanvasGroup>()->grey = true;
    return Layer(std::move(cover), std::move(content)).Hidden();
}

Widget RowPicture(std::string sprite) {
    return Well(160, 160).Pin(Edge::kLeft, 26, 4).Holding(Icon(std::move(sprite), 124));
}

Widget RowCaption(std::string term, float y) {
    return Label(std::move(term), 38, Theme::kFaintOnPaper)
        .Width(500)
        .Pin(Edge::kLeft, kTextLeft, y)
        .Aligned(Edge::kLeft);
}

// The notches mark the thirds of the bar: it runs from -240 to 240 about its centre, so they stand
// at -80 and 80. They match the three helps of kHelpsWanted and have to move if that number
// changes.
Widget Ask(const Booster& booster, Ref<Image>& progress) {
    constexpr float kBarWidth = 480;
    const auto notch = [](float x) { return Plate({}, 5, 40).Tinted(Theme::kPaper.WithAlpha(0.6f)).At(x, 0); };
    return Layer(RowPicture(booster.icon), RowCaption(booster.wish, 6),
                 ProgressBar(Tone::Go, kBarWidth, 50)
                     .Pin(Edge::kLeft, kTextLeft, -52)
                     .Wire("Fill", progress)
                     .Holding(notch(-kBarWidth / 6), notch(kBarWidth / 6)));
}

// The cover lies over the label and puts a check in its place once the ask is done.
Widget HelpButton(Ref<Node>& cover) {
    return PushButton("Help", Tone::Go, {}, 54)
        .Size(270, 140)
        .Pin(Edge::kRight, -28, 0)
        .Holding(GreyCover(Icon("glyph/check", 76).At(0, 9)).Into(cover));
}

// The look for ChatType::ask, which is a request to join and not one for a booster.
Widget Application(Team_ChatItem& row) {
    return Layer(RowPicture("icon/avatar"), RowCaption("Wants to join the team", -14),
                 Row(18, IconButton("glyph/close", Tone::Alert, {}, 126).As<&Team_ChatItem::refuseTeamButton>(row),
                     IconButton("glyph/check", Tone::Go, {}, 126).As<&Team_ChatItem::acceptTeamButton>(row))
                     .Pin(Edge::kRight, -28, 0));
}

void BuildChatRow(Node& root) {
    using Item = Team_ChatItem;
    auto& row = root.Add<Item>();
    // The name stays outside contentHolder, because RefreshView hides all of that node's children
    // before it shows a look. The looks for the player's own asks have no help button.
    ListRow(220)
        .Holding(PlayerText(500, 48).Pin(Edge::kLeft, kTextLeft, 62).Aligned(Edge::kLeft).Into(row.nameText),
                 Layer(Ask(kTip, row.helpedProgress_my_tip).Into(row.askIdea_myself),
                       Ask(kFreeze, row.helpedProgress_my_freeze).Into(row.askFreeze_myself),
                       Ask(kTip, row.helpedProgress_other_tip)
                           .Holding(HelpButton(row.helpIdeaGrayGo).As<&Item::helpIdeaButton>(row))
                           .Into(row.askIdea_other),
                       Ask(kFreeze, row.helpedProgress_other_freeze)
                           .Holding(HelpButton(row.helpFreezeGrayGo).As<&Item::helpFreezeButton>(row))
                           .Into(row.askFreeze_other),
                       Application(row).Into(row.joinTeam))
                     .Into(row.contentHolder))
        .AsContentOf(root);
}

// The panel finds the Text by searching the children, so there should be just one. The lack of a
// Team_ChatItem is what tells DestroyCell that a cell is a notice.
void BuildNotice(Node& root) {
    Pill(820, 72).Tinted(Theme::kNavy.WithAlpha(0.5f)).Holding(PlayerText(760, 38, {kWhite})).AsContentOf(root);
}

// The time fills the same caption area as the label and replaces it when the cover is shown. The
// icon comes last, so it stays in colour above the cover; it ends at 28 + 104 = 132, short of the
// caption's 140.
Widget AskButton(const Booster& booster, Ref<Node>& cover, Ref<Text>& timeText) {
    const Insets caption{140, 0, 30, 18};
    return PushButton(Group(), Tone::Go)
        .Size(516, 164)
        .Holding(Label(booster.request, 50, Theme::InkOn(Tone::Go)).Fill(caption),
                 GreyCover(Figure({}, 58).Fill(caption).Into(timeText)).Into(cover),
                 Icon(booster.icon, 104).Pin(Edge::kLeft, 28, 9));
}

}  // namespace

void BuildChatPanel(Node& root) {
    using Panel = Team_ChatPanel;
    auto& panel = root.Add<Panel>();
    panel.chatCell = {"Team_ChatItem", BuildChatRow};
    panel.messageCell = {"Team_ChatMessage", BuildNotice};
    // The lower inset of 230 clears the ask buttons, which reach 48 + 164 = 212. The loading note
    // comes last and so lies over the rest.
    Layer(TeamBanner(kHeaderHeight - 10)
              .Holding(Row(24, TeamBadgeIcon(124).Into(panel.teamLogo),
                           PlayerText(0, 62, Theme::kOnDark).Into(panel.teamNameText))),
          ScrollList().Fill({30, kHeaderHeight, 30, kAskBarHeight}).Wire("Content", panel.contentTrans),
          EmptyNote("Ask your teammates for boosters!", Theme::kOnDark, "icon/chat").Into(panel.emptyNote),
          Row(28, AskButton(kTip, panel.grayState_tip, panel.tipTimeText).As<&Panel::askIdeaButton>(panel),
              AskButton(kFreeze, panel.grayState_Freeze, panel.freezeTimeText).As<&Panel::askFreezeButton>(panel))
              .Pin(Edge::kBottom, 0, 48),
          NotePlate(LoadingNote()).Hidden().Into(panel.loading))
        .AddTo(root);
}

}  // namespace orvandel
