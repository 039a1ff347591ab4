/*
 * Builds the node trees of the tournament table and its three popups. Each builder adds the
 * component to the root first, because the widgets that follow bind presses to its methods and
 * store nodes in its public references. The tree is then composed from the outside in and handed
 * to the root by AddTo as the last step. Parts that start hidden or empty, such as the gift
 * preview and the timers, are left for the components to fill or show through those references.
 */
#include "social/standings/StandingsLook.h"
#include "social/tournament/RankPopUI.h"
#include "social/tournament/TournamentPopups.h"

namespace orvandel {
namespace {

using namespace Standings;

// Passed to the name box in BuildRankInputUI.
constexpr int kLongestName = 16;

// Builds one row of the table. The same template serves the list and the row pinned below it, so a
// change here alters both.
void BuildRankCell(Node& root) {
    auto& cell = root.Add<RankCell>();
    // The gift icon starts without a sprite, and at 108 units it stays inside the 120 unit area
    // that takes the press.
    RowPlate(root, cell)
        .Holding(Name(152, 356).Into(cell.nameText), Score(140).Into(cell.collectionText),
                 Tappable(Bind<&RankCell::PressGift>(cell))
                     .Size(120, 120)
                     .Pin(Edge::kRight, -12, 4)
                     .As<&RankCell::giftButton>(cell)
                     .Holding(Icon({}, 108).Into(cell.giftIcon)))
        .AddTo(root);
}

/// Its pivot is the gift that it explains, to its right.
Widget Preview(RankPopUI& table) {
    // The reference goes to the outer group and not to the plate. The plate hangs 50 units from
    // the group's right edge, so moving the group onto a gift keeps that gap.
    return Group(Plate("kit/bubble_right", 470, 190)
                     .Pin(Edge::kRight, -50, 0)
                     .Holding(Row(10, RewardIcon("icon/coin", {}, 110).Into(table.coinsObj),
                                  RewardIcon("icon/tip", {}, 110).Into(table.exchangeObj),
                                  RewardIcon(WonFreezeSprite(), {}, 110).Into(table.roteObj))
                                  .At(-18, 2)))
        .Hidden()
        .Into(table.popView);
}

}  // namespace

void BuildRankPopUI(Node& root) {
    auto& table = root.Add<RankPopUI>();
    // Set before the body is composed, because PinnedRow below reads it.
    table.rowTemplate = {"RankCell", BuildRankCell};
    // The height of a row and 40 units of room. The list's lower inset is this plus the footer, so
    // its last row can be scrolled clear of the pinned one.
    constexpr float kPinnedHeight = kRowHeight + 40;

    // Two banner texts share one banner, and the second starts hidden so that they don't overlap.
    // Play gets its action here, while the name button is merely stored in ChangeNameButton and
    // has none bound.
    Widget body = Group(
        Banner(Icon("art/trophy_star", 250))
            .Holding(BannerText("Win a level to collect your first stars!").Into(table.FirstShow),
                     BannerText("Collect the most stars to win the biggest gift!").Hidden().Into(table.NotFirstShow),
                     TimerPill().Pin(Edge::kBottom, 0, 10).Into(table.leftTimeText)),
        SunkenList().Fill({0, kBelowBanner, 0, kFooterHeight + kPinnedHeight}).Into(table.contentT),
        Layer(PinnedRow(table.rowTemplate).Into(table.myCell)).Fill({0, 0, 0, kFooterHeight}),
        IconPushButton("glyph/edit", "Name", Tone::Plain)
            .Size(380, 160)
            .Pin(Edge::kBottomLeft)
            .As<&RankPopUI::ChangeNameButton>(table),
        PushButton("Play", Tone::Go, Bind<&RankPopUI::PressPlay>(table)).Size(476, 160).Pin(Edge::kBottomRight));
    // The preview follows the dialog in the layer, so it is drawn over the rows.
    Layer(TallDialog("Star Collector", Bind<&RankPopUI::PressClose>(table), std::move(body)), Preview(table))
        .Into(table.content)
        .AddTo(root);
}

void BuildActivityNotification(Node& root) {
    auto& notice = root.Add<ActivityNotification>();
    // Later items of the card lie over earlier ones: the sunburst is behind the gifts and the
    // trophy in front of them. The timer has no text until something writes to timeText.
    Dialog({.title = "New Event!", .onClose = Bind<&ActivityNotification::PressClose>(notice), .frame = Tone::Bonus},
           Card(Tone::Bonus, kDialogContentWidth, 600)
               .Holding(Sunburst(520).At(0, 50), Icon("art/gift_purple", 210).At(-250, -50).Turned(10),
                        Icon("art/gift_red", 210).At(250, -50).Turned(-10),
                        Bobbing(Picture("art/trophy_star").At(0, 50)), Sparkles(700, 460),
                        Label("Star Collector Tournament", 54, Theme::kGoldOnDark).Width(740).At(0, -215)),
           Paragraph("Collect stars in every level, climb the table and win gifts!", kDialogContentWidth),
           TimerPill().Into(notice.timeText), PushButton("OK", Tone::Go, Bind<&ActivityNotification::PressOk>(notice)))
        .AddTo(root);
}

void BuildRankInputUI(Node& root) {
    auto& popup = root.Add<RankInputUI>();
    // Kept in a variable, unlike the other popups, because a part of the finished dialog is
    // renamed before the tree is handed over.
    Widget dialog = Dialog({.title = "Your Name", .onClose = Bind<&RankInputUI::PressClose>(popup), .width = 880},
                           Paragraph("Choose your name for the tournament.", 720),
                           TextBox("Enter a name", 720, kLongestName).Into(popup.input),
                           PushButton("OK", Tone::Go, Bind<&RankInputUI::PressConfirm>(popup)).Named("AdButton"));
    // Part finds the button by the name it has now. After this line it answers to the new name, so
    // a further lookup has to use that one.
    dialog.Part("PressClose").name = "CloseButton";
    std::move(dialog).At(0, 160).AddTo(root);
}

void BuildActivityRewardUI(Node& root) {
    auto& popup = root.Add<ActivityRewardUI>();
    // The wash comes first and blocks, so presses don't reach what lies under the popup. Gift and
    // rewards share the centre, which is why the rewards start hidden. The button gets no action
    // here, since its meaning changes from opening to collecting; ActivityRewardUI reaches it
    // through its reference.
    Layer(Wash(Theme::kNavy.WithAlpha(0.94f)).Blocking(),
          Icon("fx/glow", 1000).Tinted(Color::Hex(0xFFE88A).WithAlpha(0.6f)),
          Icon("fx/rays", 1050).Tinted(Color::Hex(0xFFE88A).WithAlpha(0.7f)).Into(popup.backLight), Sparkles(800, 800),
          Ribbon("Congratulations!").At(0, 690),
          Paragraph({}, 900, 54, Theme::kOnDark).Height(220).At(0, 470).Into(popup.messageText),
          Icon({}, 520).Into(popup.gift),
          Row(40, RewardIcon("icon/coin", {}, 230).Into(popup.coinsText),
              RewardIcon("icon/tip", {}, 230).Into(popup.ideaText),
              RewardIcon(WonFreezeSprite(), {}, 230).Into(popup.freezeText))
              .Wearing(Confetti())
              .Hidden()
              .Into(popup.rewards),
          PushButton("Open Chest", Tone::Go).At(0, -600).As<&ActivityRewardUI::button>(popup))
        .AddTo(root);
}

}  // namespace orvandel
