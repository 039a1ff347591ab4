/*
 * Builds the widgets from which ranking rows, sunken lists, dialogs and banners are put together.
 * RowPlate starts a row and returns its plate; Emblem, Name, LowerLine, Score and Prize are parts
 * whose insets and anchors suit a row of kRowHeight. List is wrapped by ListInWell, which
 * SunkenList wraps again. Nothing is kept between calls: each part is a Widget handed on by value,
 * while Into notes made nodes in components such as RankRow, ScrollView and
 * LeaderBoard_AreaButton.
 */
#include "social/standings/StandingsLook.h"

#include "commerce/flags/ABTestManger.h"
#include "social/leaderboard/LeaderBoard_AreaButton.h"

namespace orvandel::Standings {
namespace {

/// The plate's lip lifts the middle of its face.
constexpr float kLip = 7;
constexpr float kWellMargin = 14;

}  // namespace

Widget RowFigure(float size) {
    Widget figure = Figure({}, size, {kWhite, Color::Hex(0x6B3A14)});
    Text& text = *figure.GetNode().Get<Text>();
    TextStyle style = text.Style();
    // The outline grows with the figure: size 48 gives 6.24, size 36 gives 4.68.
    style.outlineWidth = size * 0.13f;
    text.SetStyle(style);
    return figure;
}

Widget RowPlate(Node& root, RankRow& row) {
    root.SetSizeDelta({0, kRowHeight});
    row.greenSprite = "kit/row_own";
    // The rank picture and the rank number share the centre at 76, so a row shows one or the
    // other; the picture begins hidden.
    return ListRow().Fill().Into(row.plate).Holding(
        Icon({}, 112).CenterOn(Edge::kLeft, 76, -2).Hidden().Into(row.rankImage),
        RowFigure(48).Width(124).CenterOn(Edge::kLeft, 76, 5).Into(row.rankText));
}

Widget Emblem(Widget picture) { return std::move(picture).CenterOn(Edge::kLeft, 188, kLip / 2); }

Widget Name(float left, float right, bool upperLine) {
    // In a row 136 high the upper line spans 12 to 72 and LowerLine 68 to 118, an overlap of 4. A
    // name alone leaves out just the lip at the bottom.
    return PlayerText(0, 42).Aligned(Edge::kLeft).Fill({left, upperLine ? 12.0f : 0, right, upperLine ? 64 : kLip});
}

Widget LowerLine(Widget text, float left, float right) {
    return std::move(text).Aligned(Edge::kLeft).Fill({left, 68, right, 18});
}

Widget Score(float right) {
    return Plate("kit/score", 176, 68)
        .Pin(Edge::kRight, -right, kLip / 2)
        .Holding(Icon("icon/star", 76).CenterOn(Edge::kLeft, 10, 3), RowFigure(40).Fill({50, 0, 14, 0}));
}

std::string WonFreezeSprite() { return ABTestManger::IsShowFan() ? "icon/wind" : "icon/freeze"; }

Widget Prize(std::string sprite) {
    return Group(Icon(std::move(sprite), 80).At(0, 16), RowFigure(36).Width(108).At(0, -28))
        .Size(112, 112)
        .Pin(Edge::kRight, -14, kLip / 2);
}

Widget List() {
    Widget list = Widget("List").Clipped();
    auto& view = list.GetNode().Add<ScrollView>();
    list.GetNode().Add<RowList>().scrollView = view;
    // Content hangs from the top and gets no height here.
    return std::move(list).Holding(Widget("Content").Pin(Edge::kTop).SpanWidth().Into(view.content));
}

Widget ListInWell() { return List().Fill({kWellMargin, 6, kWellMargin, 2}); }

Widget SunkenList() { return Background("kit/well").Holding(ListInWell()); }

Widget PinnedRow(const Template& rowTemplate) {
    Widget row("PinnedRow");
    rowTemplate.build(row.GetNode());
    // Twice the margin is added so that the row inside keeps its full height: 136 + 2 * 14 = 164,
    // of which Fill takes 14 at each edge.
    return Background("kit/well")
        .Pin(Edge::kBottom)
        .SpanWidth()
        .Height(kRowHeight + 2 * kWellMargin)
        .Holding(std::move(row).Fill(kWellMargin));
}

Widget AreaButton(std::string term, float width) {
    // Captured by reference and not moved from, since two captions are made from the one term.
    const auto caption = [&](Ink ink) { return Label(term, 46, ink).Fill({26, 0, 26, 18}); };
    Widget button = Tappable().Size(width, 120);
    auto& look = button.GetNode().Add<LeaderBoard_AreaButton>();
    // The chrome plate lies over the lit one and brings its own caption, so darkGo alone switches
    // the whole look.
    return std::move(button).Holding(Background(Theme::Sprite("button", Tone::Go)), caption(Theme::InkOn(Tone::Go)),
                                     Background(Theme::Sprite("button", Tone::Chrome))
                                         .Into(look.darkGo)
                                         .Holding(caption({Color::Hex(0xC9D6FF), Theme::kNavy}).Named("DarkText")));
}

Widget TallDialog(std::string titleTerm, Callback<> onClose, Widget body) {
    // The 140 added here is what the side paddings of 70 take, so the body keeps kBodyWidth.
    return Dialog({.title = std::move(titleTerm),
                   .onClose = std::move(onClose),
                   .closable = true,
                   .frame = Tone::Bonus,
                   .width = kBodyWidth + 140},
                  std::move(body).Size(kBodyWidth, 1440))
        .Padded({70, 130, 70, 96})
        .At(0, -30);
}

Widget Banner(Widget picture) {
    // Later children land in Beside, whose width is 880 - 310 - 30 = 540, the width at which
    // BannerText wraps. Its height of 236 leaves 96 under the 140 of that text.
    return Card(Tone::Bonus, kBodyWidth, kBannerHeight)
        .Pin(Edge::kTop)
        .Holding(Group(Sunburst(290), std::move(picture)).CenterOn(Edge::kLeft, 160, 6),
                 Layer().Named("Beside").Fill({310, 20, 30, 34}))
        .SlotAt("Beside");
}

Widget BannerText(std::string term) {
    return Paragraph(std::move(term), 540, 42, Theme::InkOn(Tone::Bonus)).Height(140).Pin(Edge::kTop);
}

}  // namespace orvandel::Standings
